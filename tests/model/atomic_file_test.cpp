// Replacing files: complete or not at all, permissions and links kept.
#include "model/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace orvik {
namespace {

using testing::ReadFile;
using testing::TempDir;

size_t FilesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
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
