// orvik-calc where things go wrong around it: standard output that cannot be written, empty
// file names, CSV blocks of several jobs when some fail, file names that hold control
// characters or start like a spreadsheet formula, and a symbolic link to nothing given to
// --save.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>

#include "cli/cli.h"
#include "model/job_file.h"
#include "support/csv_reader.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

// Passed to posix_spawn so the child runs with the test's own environment.
extern char** environ;

namespace orvik {
namespace {

// getline drops the final newline without producing an empty last element. A blank line in the
// middle does give an empty element, which Blocks relies on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only the construction varies from call to call. The header and state are defaults, and the
// document is stamped with the current time.
std::string JobText(const Construction& model) {
  JobHeader job;
  TOrvikState state;
  return JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
}

// A perforated facing with Perfs.R set to 0. The CSV test expects its calculation to stop with
// "Division by zero".
Construction ClosedPerforation() {
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  model.UpdateFacing([&](TFacingParameter& f) { f.Perfs.R = 0; });
  return model;
}

// ---- standard output that cannot be written ------------------------------------------

// A stream buffer that takes `room` bytes and then fails, as a full disk does.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(size_t room) : room_(room) {}
  std::string written;

 protected:
  // Accepts at most the room that remains and reports the smaller count, which the ostream treats
  // as a failed write. Since written never grows past room_, the subtraction cannot wrap.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto taken = std::min(static_cast<size_t>(n), room_ - written.size());
    written.append(s, taken);
    return static_cast<std::streamsize>(taken);
  }
  int overflow(int c) override {
    // Takes one more character while room remains. Once full it returns eof, which also signals
    // failure.
    if (c == traits_type::eof() || written.size() >= room_) return traits_type::eof();
    written += static_cast<char>(c);
    return c;
  }

 private:
  size_t room_;
};

// 100 bytes fill partway through the output. The tool must still exit 2 with a single stderr line
// and still write the --save file.
TEST(CliStandardOutput, AFailedWriteIsOneLineAndExitTwoAndTheRunGoesOn) {
  testing::TempDir dir;
  const auto a = dir.Write("a.abs", JobText(Construction()));
  const auto b = dir.Write("b.abs", JobText(ClosedPerforation()));
  const auto saved = dir / "saved.abs";
  FullDisk full(100);
  std::ostream out(&full);
  const Outcome o = RunTool({"--save", saved.string(), a.string()}, &out);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(Lines(o.err),
            std::vector<std::string>{"orvik-calc: standard output: it could not be written"});
  EXPECT_TRUE(std::filesystem::is_regular_file(saved));  // what goes to files is still done

  // Told once, however many constructions follow; a failing calculation still counts.
  FullDisk none(0);
  std::ostream nowhere(&none);
  // With no room at all and a failing job b, the status becomes 3 rather than 2. Stderr carries
  // the output failure once, plus b's own line.
  const Outcome several = RunTool({"--summary", a.string(), a.string(), b.string()}, &nowhere);
  EXPECT_EQ(several.status, 3);
  const std::vector<std::string> err = Lines(several.err);
  ASSERT_EQ(err.size(), 2u) << several.err;
  EXPECT_EQ(err[0], "orvik-calc: standard output: it could not be written");
  EXPECT_NE(err[1].find("b.abs: calculation stopped"), std::string::npos);
}

// Even --help, which computes nothing, must report exit 2 when its text cannot be written.
TEST(CliStandardOutput, TheHelpThatCannotBeWrittenIsAFailure) {
  FullDisk full(10);
  std::ostream out(&full);
  const Outcome o = RunTool({"--help"}, &out);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(Lines(o.err),
            std::vector<std::string>{"orvik-calc: standard output: it could not be written"});
}

// The tool itself, started with standard output on a full device or closed.
struct Process {
  // status keeps -1 when the pipe or the spawn fails.
  int status = -1;
  std::string err;
};

enum class Stdout { Full, Closed };

// In the child, descriptor 1 is either opened on /dev/full, where every write fails, or closed.
// Descriptor 2 becomes the pipe's write end, and the read end is closed so that only the parent
// reads.
Process RunProgram(const std::vector<std::string>& args, Stdout stdoutKind) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutKind == Stdout::Full) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_addclose(&actions, 1);
  }
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> storage = args;
  // ORVIK_CALC serves both as argv[0] and as the path to spawn. storage owns the strings so that
  // the pointers in argv stay valid until the spawn.
  storage.insert(storage.begin(), ORVIK_CALC);
  std::vector<char*> argv;
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ORVIK_CALC, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  Process result;
  if (spawned != 0) {
    ::close(pipeFds[0]);
    return result;
  }
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.err.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A normal exit gives its code. A signal gives 128 plus the signal number, so a crash can never
  // look like exit 2.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

struct StdoutCase {
  const char* name;
  Stdout kind;
  // Text expected after "standard output: ". It is the C library's message for ENOSPC or EBADF.
  const char* reason;
};

class CliStandardOutputOfTheProgram : public ::testing::TestWithParam<StdoutCase> {};

TEST_P(CliStandardOutputOfTheProgram, FailsWithExitTwoAndOneLine) {
  testing::TempDir dir;
  const auto job = dir.Write("job.abs", JobText(Construction()));
  // Enough output to fill any buffer.
  const std::vector<std::string> jobs(40, job.string());
  std::vector<std::string> args = {"--format", "json"};
  args.insert(args.end(), jobs.begin(), jobs.end());
  // 40 JSON jobs make writes fail during the run. The call with no arguments writes little, so its
  // failure can appear only at the final flush, and both must give exit 2.
  const Process p = RunProgram(args, GetParam().kind);
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(Lines(p.err), std::vector<std::string>{std::string("orvik-calc: standard output: ") +
                                                   GetParam().reason});
  // A little output, which waits in the buffer until the end.
  EXPECT_EQ(RunProgram({}, GetParam().kind).status, 2);
}

// With standard output closed, the job file that --save writes gets no descriptor that the
// results could go to.
TEST_P(CliStandardOutputOfTheProgram, SaveStillWritesTheJobFileAndOnlyIt) {
  testing::TempDir dir;
  const auto saved = dir / "saved.abs";
  // With no job argument, the default construction is saved. The file must be the job document
  // alone, so "Frequency" from the results must not appear in it.
  const Process p = RunProgram({"--save", saved.string()}, GetParam().kind);
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(Lines(p.err).size(), 1u) << p.err;
  const std::string text = testing::ReadFile(saved);
  EXPECT_TRUE(text.starts_with("<?xml")) << text.substr(0, 80);
  EXPECT_EQ(text.find("Frequency"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CliStandardOutputOfTheProgram,
    ::testing::Values(StdoutCase{"FullDevice", Stdout::Full, "No space left on device"},
                      StdoutCase{"ClosedDescriptor", Stdout::Closed, "Bad file descriptor"}),
    [](const ::testing::TestParamInfo<StdoutCase>& p) { return std::string(p.param.name); });

// ---- empty file names ----------------------------------------------------------------

class CliEmptyName : public ::testing::TestWithParam<const char*> {};

TEST_P(CliEmptyName, IsRefused) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{GetParam(), ""}, {GetParam(), "", "job.abs"}}) {
    // Whether or not a job file follows, the empty name is refused before any calculation: stdout
    // stays empty and stderr gets one line.
    const Outcome o = RunTool(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");  // nothing computed
    EXPECT_EQ(Lines(o.err), std::vector<std::string>{"orvik-calc: " + std::string(GetParam()) +
                                                     ": the file name is empty"});
  }
}

INSTANTIATE_TEST_SUITE_P(Options, CliEmptyName, ::testing::Values("--save", "--report"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           // Skips the leading "--" so the test names become "save" and "report".
                           return std::string(p.param + 2);
                         });

// ---- CSV blocks of several job files ---------------------------------------------------

std::vector<std::vector<std::string>> Blocks(const std::string& text) {
  // Starts with one block, and each empty line opens a new one, so k blank separators give k+1
  // blocks.
  std::vector<std::vector<std::string>> blocks(1);
  for (const std::string& line : Lines(text)) {
    if (line.empty()) {
      blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

// The five files are a computed job, a non-XML file, a job that divides by zero, a missing file
// and a name with a comma, and the run must end with status 3. Each block's first line, read as
// CSV, is "file" followed by the full name, so the comma survives only if the name is quoted.
TEST(CliCsvBlocks, EachNamesItsFileAndAFailedJobLeavesALine) {
  testing::TempDir dir;
  Construction slats;
  slats.SetAbsorber(TAbsorber::taSlat);
  const auto good = dir.Write("slats.abs", JobText(slats));
  const auto notXml = dir.Write("notes.abs", "these are not the droids\n");
  const auto closed = dir.Write("closed.abs", JobText(ClosedPerforation()));
  const auto comma = dir.Write("a, b.abs", JobText(Construction()));
  const auto missing = dir / "missing.abs";
  const Outcome o = RunTool({"--format", "csv", good.string(), notXml.string(), closed.string(),
                             missing.string(), comma.string()});
  EXPECT_EQ(o.status, 3);
  const auto blocks = Blocks(o.out);
  ASSERT_EQ(blocks.size(), 5u) << o.out;
  const std::filesystem::path files[] = {good, notXml, closed, missing, comma};
  for (size_t i = 0; i < 5; ++i) {
    const testing::CsvRows first = testing::ReadCsv(blocks[i][0] + "\n", ',');
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (std::vector<std::string>{"file", files[i].string()})) << blocks[i][0];
  }
  // A computed job: its name, then the band table and the ratings as for one file.
  EXPECT_EQ(blocks[0].size(), 28u);
  EXPECT_EQ(blocks[4].size(), 28u);
  EXPECT_EQ(blocks[0][1], "frequency_hz,alpha_random,alpha_normal,impedance_re,impedance_im");
  EXPECT_EQ(RunTool({"--format", "csv", good.string()}).out, [&] {
    std::string one;
    for (size_t k = 1; k < blocks[0].size(); ++k) one += blocks[0][k] + "\n";
    return one;
  }());
  // A failed one: its name and why, as stderr says it.
  const std::vector<std::string> err = Lines(o.err);
  ASSERT_EQ(err.size(), 3u) << o.err;
  // Blocks 1 to 3 are the failures, and their order matches the stderr lines (err[i-1]). The error
  // field is that stderr line without the "orvik-calc: <name>: " prefix.
  for (size_t i : {1u, 2u, 3u}) {
    ASSERT_EQ(blocks[i].size(), 2u) << i;
    const testing::CsvRows line = testing::ReadCsv(blocks[i][1] + "\n", ',');
    ASSERT_EQ(line.size(), 1u);
    ASSERT_EQ(line[0].size(), 2u);
    EXPECT_EQ(line[0][0], "error");
    EXPECT_EQ("orvik-calc: " + files[i].string() + ": " + line[0][1], err[i - 1]);
  }
  EXPECT_NE(blocks[2][1].find("calculation stopped: Division by zero"), std::string::npos);
}

TEST(CliCsvBlocks, OneFileAndTheDefaultConstructionGiveTheTableAlone) {
  testing::TempDir dir;
  const auto job = dir.Write("job.abs", JobText(Construction()));
  // With one file, or with none (the default construction), no "file," line is written, only the
  // 27 lines of the table.
  EXPECT_EQ(Lines(RunTool({"--format", "csv", job.string()}).out).size(), 27u);
  EXPECT_EQ(Lines(RunTool({"--format", "csv"}).out).size(), 27u);
}

// ---- file names that hold control characters -----------------------------------------

TEST(CliFileNames, ControlCharactersAreEscapedInMessagesAndText) {
  testing::TempDir dir;
  const std::string name = "a\x1b]0;owned\x07\n\xe2\x80\xae.abs";
  const std::string shown = "a\\x1B]0;owned\\x07\\x0A\\u202E.abs";
  const auto good = dir.Write(name, JobText(Construction()));
  const auto bad = dir.Write("bad" + name, "not a job");

  // Exit 2 comes from the non-XML file. Neither stdout nor stderr may carry any of the raw bytes,
  // only their escaped form.
  const Outcome text = RunTool({good.string(), bad.string()});
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(Lines(text.out)[0], (dir / shown).string());
  EXPECT_EQ(Lines(text.err).size(), 1u) << text.err;
  EXPECT_TRUE(Lines(text.err)[0].starts_with("orvik-calc: " + (dir / ("bad" + shown)).string() +
                                             ": not an XML document"))
      << text.err;
  for (const std::string& out : {text.out, text.err}) {
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    EXPECT_EQ(out.find('\x07'), std::string::npos);
    EXPECT_EQ(out.find("\xe2\x80\xae"), std::string::npos);
  }

  const Outcome summary = RunTool({"--summary", good.string()});
  EXPECT_EQ(testing::ReadCsv(summary.out, ',')[1][0], (dir / shown).string());
  // Two files are needed for the CSV to open with the "file," line.
  const Outcome csv = RunTool({"--format", "csv", good.string(), good.string()});
  EXPECT_EQ(Lines(csv.out)[0], "file," + (dir / shown).string());
  // JSON keeps the name exact, in its own escapes.
  const Outcome json = RunTool({"--format", "json", good.string()});
  EXPECT_EQ(json.out.find('\x1b'), std::string::npos);
  // After JSON parsing the name is exactly the path on disk, while the raw text still holds no ESC
  // byte.
  EXPECT_EQ(nlohmann::json::parse(json.out)["file"].get<std::string>(), good.string());
}

// ---- names a spreadsheet would run ---------------------------------------------------

class CliFormulaName : public ::testing::TestWithParam<const char*> {};

TEST_P(CliFormulaName, IsQuotedAsTextInTheSummaryAndTheCsv) {
  testing::TempDir dir;
  // Relative names, so that the name starts with the character.
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The directory is restored before the first ASSERT, which would otherwise leave the process in
  // the temporary directory when it returns early. "--" keeps names that start with "-" or "+"
  // from being read as options.
  std::filesystem::current_path(dir.path());
  const std::string name = std::string(GetParam()) + "HYPERLINK(\"http://x\").abs";
  dir.Write(name, JobText(Construction()));
  const Outcome summary = RunTool({"--summary", "--", name});
  const Outcome csv = RunTool({"--format", "csv", "--", name, name});
  std::filesystem::current_path(cwd);
  ASSERT_EQ(summary.status, 0) << summary.err;
  const std::vector<std::string> lines = Lines(summary.out);
  ASSERT_EQ(lines.size(), 2u);
  // In the summary the field is quoted and begins with an apostrophe. Read as CSV, the summary and
  // the CSV "file" line both give the apostrophe followed by the name.
  EXPECT_TRUE(lines[1].starts_with("\"'" + std::string(GetParam()))) << lines[1];
  EXPECT_EQ(testing::ReadCsv(summary.out, ',')[1][0], "'" + name);
  EXPECT_EQ(testing::ReadCsv(Lines(csv.out)[0] + "\n", ',')[0][1], "'" + name);
}

INSTANTIATE_TEST_SUITE_P(FirstCharacters, CliFormulaName, ::testing::Values("=", "+", "-", "@"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           // Test names may hold only letters, digits and underscores, so each
                           // first character is mapped to a word.
                           switch (p.param[0]) {
                             case '=':
                               return std::string("Equals");
                             case '+':
                               return std::string("Plus");
                             case '-':
                               return std::string("Minus");
                             default:
                               return std::string("At");
                           }
                         });

// ---- --save and a symbolic link to nothing -----------------------------------------------

TEST(CliSave, ASymbolicLinkToNothingIsRefused) {
  testing::TempDir dir;
  const auto link = dir / "link.abs";
  // A relative link target is resolved from the link's directory, as the expected message shows
  // with dir / "elsewhere/job.abs". The refusal must leave the link untouched and create nothing.
  std::filesystem::create_symlink("elsewhere/job.abs", link);
  const Outcome o = RunTool({"--save", link.string()});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "orvik-calc: default construction: Could not write \"" + link.string() +
                       "\": it is a symbolic link to \"" + (dir / "elsewhere/job.abs").string() +
                       "\", which does not exist\n");
  EXPECT_EQ(std::filesystem::read_symlink(link), "elsewhere/job.abs");
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
  // A live link is written through, and stays.
  std::filesystem::create_directory(dir / "elsewhere");
  dir.Write("elsewhere/job.abs", "old");
  // Once the target's directory exists, saving writes through the link: the link remains, and the
  // target's "old" text is replaced by the XML document.
  ASSERT_EQ(RunTool({"--save", link.string()}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(testing::ReadFile(dir / "elsewhere/job.abs").starts_with("<?xml"));
}

}  // namespace
}  // namespace orvik
