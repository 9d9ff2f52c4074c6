// A configuration file that cannot serve, as the user meets it: one message at start, a
// window that works, and an end of the run that says nothing more and leaves the file alone.
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <functional>

#include "gui/window_fixture.h"
#include "model/atomic_file.h"

namespace orvik::testing {
namespace {

struct ProblemCase {
  const char* name;
  std::function<void(const std::filesystem::path& file)> make;
  const char* reason;
};

class ConfigurationProblem : public WindowTest,
                             public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ConfigurationProblem, IsReportedOnceAtStartAndTheProgramGoesOn) {
  const std::filesystem::path file = iniPath().toStdString();
  std::filesystem::create_directories(file.parent_path());
  GetParam().make(file);
  const auto type = std::filesystem::symlink_status(file).type();

  start();
  ASSERT_EQ(dialogs.errors.size(), 1) << dialogs.errors.join('|').toStdString();
  EXPECT_TRUE(dialogs.errors[0].contains(QString::fromUtf8(GetParam().reason)))
      << dialogs.errors[0].toStdString();
  EXPECT_TRUE(window->isVisible());
  // The window works with the settings it has: a calculation, a change of units.
  window->calculate();
  EXPECT_FALSE(stale());
  app->state.setUnits(Units::inches);

  window.reset();  // the end of the run
  EXPECT_EQ(dialogs.errors.size(), 1) << dialogs.errors.join('|').toStdString();
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
}

INSTANTIATE_TEST_SUITE_P(
    WhereTheFileBelongs, ConfigurationProblem,
    ::testing::Values(
        ProblemCase{"Fifo",
                    [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                    "it is not a regular file"},
        ProblemCase{"Folder",
                    [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                    "is a folder, not a file"},
        ProblemCase{"SymbolicLinkLoop",
                    [](const std::filesystem::path& f) {
                      std::filesystem::create_symlink(f.filename(), f);
                    },
                    "Too many levels of symbolic links"},
        ProblemCase{"LargerThan16MiB",
                    [](const std::filesystem::path& f) {
                      std::ofstream(f) << "[Settings]\n";
                      std::filesystem::resize_file(f, kFileSizeLimit + 1);
                    },
                    "larger than 16 MiB"},
        ProblemCase{"ReadOnly",
                    [](const std::filesystem::path& f) {
                      std::ofstream(f) << "[Settings]\nUnitsOfMeasurement=1\n";
                      std::filesystem::permissions(f, std::filesystem::perms(0444));
                    },
                    "the file is read-only"}),
    [](const ::testing::TestParamInfo<ProblemCase>& p) { return std::string(p.param.name); });

// A file that serves gives no message, and the settings of the run are kept for the next.
TEST_F(WindowTest, AUsableConfigurationIsKeptWithoutAWord) {
  start();
  app->state.setUnits(Units::inches);
  window.reset();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('|').toStdString();
  QFile file(iniPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("UnitsOfMeasurement=1"));
}

}  // namespace
}  // namespace orvik::testing
