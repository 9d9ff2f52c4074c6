// Replacing files: complete or not at all, permissions, owner and links kept, read-only files
// refused, no temporary files left behind; reading whole files up to a limit.
#include "model/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace orvik {

// The staging file's kind by name; beside the enumeration, where gtest's printer looks.
static void PrintTo(StagingFile kind, std::ostream* os) {
  *os << (kind == StagingFile::Unnamed ? "Unnamed" : "HiddenName");
}

namespace {

using testing::ReadFile;
using testing::TempDir;

size_t FilesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// What a save of `file` gives: "written", or the message of its FileWriteError.
std::string SaveOutcome(const std::filesystem::path& file) {
  try {
    WriteFileReplacing(file, "new");
    return "written";
  } catch (const FileWriteError& e) {
    return e.what();
  }
}

TEST(WriteFileReplacing, CreatesAndReplaces) {
  TempDir dir;
  const auto file = dir / "a.abs";
  WriteFileReplacing(file, "first");
  EXPECT_EQ(ReadFile(file), "first");
  WriteFileReplacing(file, "second, longer");
  EXPECT_EQ(ReadFile(file), "second, longer");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(WriteFileReplacing, KeepsPermissionsAndFollowsLinks) {
  TempDir dir;
  const auto file = dir.Write("real.abs", "old");
  ::chmod(file.c_str(), 0640);
  const auto link = dir / "link.abs";
  std::filesystem::create_symlink(file, link);
  WriteFileReplacing(link, "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(file), "new");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A link to nothing is refused, through a chain of links too: following it would make a
// file where the user did not name one, and replacing it would lose the link.
TEST(WriteFileReplacing, ALinkToNothingIsRefusedAndStays) {
  TempDir dir;
  const auto link = dir / "link.abs";
  std::filesystem::create_symlink("gone/job.abs", link);
  const auto chain = dir / "chain.abs";
  std::filesystem::create_symlink(link, chain);
  for (const auto& target : {link, chain}) {
    EXPECT_EQ(SaveOutcome(target),
              "Could not write \"" + target.string() + "\": it is a symbolic link to \"" +
                  (dir / "gone/job.abs").string() + "\", which does not exist");
    EXPECT_THROW(CheckReplaceable(target), FileWriteError);
  }
  EXPECT_EQ(std::filesystem::read_symlink(link), "gone/job.abs");
  EXPECT_EQ(std::filesystem::read_symlink(chain), link);
  EXPECT_EQ(FilesIn(dir.path()), 2u);
  // Once the file is there, the same links are followed.
  std::filesystem::create_directory(dir / "gone");
  dir.Write("gone/job.abs", "old");
  WriteFileReplacing(chain, "new");
  EXPECT_EQ(ReadFile(dir / "gone" / "job.abs"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(chain));
}

TEST(WriteFileReplacing, ALinkLoopIsRefused) {
  TempDir dir;
  const auto loop = dir / "loop.abs";
  std::filesystem::create_symlink("loop.abs", loop);
  EXPECT_EQ(SaveOutcome(loop),
            "Could not write \"" + loop.string() + "\": Too many levels of symbolic links");
  EXPECT_TRUE(std::filesystem::is_symlink(loop));
}

TEST(WriteFileReplacing, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  const auto file = dir.Write("keep.abs", "precious");
  bool failed = false;
  std::string message;
  {
    const testing::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    try {
      WriteFileReplacing(file, std::string(1000, 'x'));
    } catch (const FileWriteError& e) {
      failed = true;
      message = e.what();
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_NE(message.find("keep.abs"), std::string::npos) << message;
  EXPECT_EQ(ReadFile(file), "precious");
  EXPECT_EQ(FilesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(WriteFileReplacing, ImpossibleTargetsAreReported) {
  TempDir dir;
  EXPECT_THROW(WriteFileReplacing(dir / "missing" / "a.abs", "x"), FileWriteError);
  EXPECT_THROW(WriteFileReplacing(dir.path(), "x"), FileWriteError);
  const auto file = dir.Write("plain", "x");
  EXPECT_THROW(WriteFileReplacing(file / "below", "x"), FileWriteError);
}

// ---- whose file it is --------------------------------------------------------------

// A file the user may not write stays as it is, even though the folder would let a new file
// take its place.
TEST(WriteFileReplacing, ReadOnlyFilesAreRefused) {
  for (const mode_t mode : {0444, 0400, 0555}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    const auto file = dir.Write("job.abs", "precious");
    ::chmod(file.c_str(), mode);
    EXPECT_EQ(SaveOutcome(file),
              "Could not write \"" + file.string() + "\": the file is read-only");
    EXPECT_EQ(ReadFile(file), "precious");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
  }
}

// Another user's file that only its owner may write.
TEST(WriteFileReplacing, OtherUsersFilesAreRefused) {
  if (::getuid() != 0) GTEST_SKIP() << "needs a file of another user";
  TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0777));
  const auto file = dir.Write("theirs.abs", "precious");
  ::chmod(file.c_str(), 0644);
  const std::string answer = testing::AsOrdinaryUser([&] { return SaveOutcome(file); });
  EXPECT_EQ(answer, "Could not write \"" + file.string() + "\": Permission denied");
  EXPECT_EQ(ReadFile(file), "precious");
}

TEST(WriteFileReplacing, KeepsOwnerAndGroup) {
  if (::getuid() != 0) GTEST_SKIP() << "only root may give files away";
  TempDir dir;
  const auto file = dir.Write("shared.abs", "old");
  ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
  ::chmod(file.c_str(), 0664);
  for (const StagingFile staging : {StagingFile::Unnamed, StagingFile::HiddenName}) {
    WriteFileReplacing(file, "new", staging);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(ReadFile(file), "new");
  }
}

// A user who may write a file of a group he is not in saves it; the group is then his.
TEST(WriteFileReplacing, AnOwnerOrGroupThatCannotBeKeptIsNoError) {
  TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0777));
  const auto file = dir.Write("mine.abs", "old");
  testing::GiveToOrdinaryUser(file);
  if (::getuid() == 0) {
    ASSERT_EQ(::chown(file.c_str(), testing::OrdinaryUid(), 0), 0);
  }
  ::chmod(file.c_str(), 0664);
  const std::string answer = testing::AsOrdinaryUser([&] { return SaveOutcome(file); });
  EXPECT_EQ(answer, "written");
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(WriteFileReplacing, AWritableFileInAFolderThatIsNotWritable) {
  TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
  const auto folder = dir.path() / "locked";
  std::filesystem::create_directory(folder);
  const auto file = dir.Write("locked/job.abs", "precious");
  testing::GiveToOrdinaryUser(file);
  ::chmod(file.c_str(), 0644);
  ::chmod(folder.c_str(), 0555);
  const std::string answer = testing::AsOrdinaryUser([&] { return SaveOutcome(file); });
  EXPECT_EQ(answer, "Could not write \"" + file.string() + "\": the folder \"" + folder.string() +
                        "\" does not let new files be made in it (Permission denied)");
  EXPECT_EQ(ReadFile(file), "precious");
}

// Replacing a FIFO or a device by a regular file would take it away from whoever uses it.
TEST(WriteFileReplacing, OnlyRegularFilesAreReplaced) {
  TempDir dir;
  const auto fifo = dir / "pipe.abs";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(SaveOutcome(fifo),
            "Could not write \"" + fifo.string() + "\": it is not a regular file");
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// ---- temporary files ---------------------------------------------------------------

class Staging : public ::testing::TestWithParam<StagingFile> {};

// The longest names a folder takes still work: the temporary file's name does not grow
// with the target's.
TEST_P(Staging, NamesUpTo255Bytes) {
  TempDir dir;
  for (const size_t length : {249, 255}) {
    const auto file = dir / (std::string(length - 4, 'n') + ".abs");
    WriteFileReplacing(file, "first", GetParam());
    WriteFileReplacing(file, "second", GetParam());
    EXPECT_EQ(ReadFile(file), "second");
  }
  EXPECT_EQ(FilesIn(dir.path()), 2u);
}

// Saves that are killed part-way leave the old file; temporary files they leave behind are
// removed by the next save of that file.
TEST_P(Staging, KilledSavesLeaveNothingBehind) {
  TempDir dir;
  const auto file = dir.Write("job.abs", "precious");
  const auto other = dir.Write("other.abs", "other");
  for (int run = 0; run < 3; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Killed by SIGXFSZ in the middle of writing, without a core file.
      std::signal(SIGXFSZ, SIG_DFL);
      struct rlimit limit {};
      setrlimit(RLIMIT_CORE, &limit);
      limit.rlim_cur = limit.rlim_max = 100;
      setrlimit(RLIMIT_FSIZE, &limit);
      WriteFileReplacing(file, std::string(1000, 'x'), GetParam());
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  EXPECT_EQ(ReadFile(file), "precious");
  if (GetParam() == StagingFile::Unnamed) {
    EXPECT_EQ(FilesIn(dir.path()), 2u);
  } else {
    // The last killed save's half-written hidden file; each save removed those before it.
    EXPECT_EQ(FilesIn(dir.path()), 3u);
  }
  WriteFileReplacing(file, "new", GetParam());
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(ReadFile(other), "other");
  EXPECT_EQ(FilesIn(dir.path()), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, Staging,
                         ::testing::Values(StagingFile::Unnamed, StagingFile::HiddenName),
                         [](const auto& param) { return ::testing::PrintToString(param.param); });

// ---- reading -----------------------------------------------------------------------

TEST(ReadWholeFile, OnlyRegularFilesUpToTheLimit) {
  TempDir dir;
  const auto fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto zero = dir / "zero.abs";
  std::filesystem::create_symlink("/dev/zero", zero);
  const auto big = dir / "big.abs";
  const auto limit = dir / "limit.abs";
  {
    std::ofstream(big).close();
    std::ofstream(limit).close();
  }
  std::filesystem::resize_file(big, kFileSizeLimit + 1);
  std::filesystem::resize_file(limit, kFileSizeLimit);

  const auto problem = [](const std::filesystem::path& file) {
    try {
      ReadWholeFile(file);
      return std::string("read");
    } catch (const FileReadError& e) {
      return std::string(e.what());
    }
  };
  // A FIFO would wait for a writer, /dev/zero never ends: neither is opened for reading.
  EXPECT_EQ(problem(fifo), "Could not read \"" + fifo.string() + "\": it is not a regular file");
  EXPECT_EQ(problem(zero), "Could not read \"" + zero.string() + "\": it is not a regular file");
  EXPECT_EQ(problem(big),
            "Could not read \"" + big.string() + "\": it is larger than 16 MiB (16777217 bytes)");
  EXPECT_EQ(ReadWholeFile(limit).size(), kFileSizeLimit);
}

TEST(ReadWholeFile, ContentsAndErrors) {
  TempDir dir;
  const std::string bytes("a\0b\r\n", 5);
  EXPECT_EQ(ReadWholeFile(dir.Write("f", bytes)), bytes);
  EXPECT_EQ(ReadWholeFile(dir.Write("empty", "")), "");
  EXPECT_THROW(ReadWholeFile(dir / "none"), std::runtime_error);
  EXPECT_THROW(ReadWholeFile(dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace orvik
