// Open, Save, Save as and the prompt at closing, through the main window: round trips of
// every input page, the save target, failed writes and failed opens, older job files.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <map>
#include <vector>

#include "gui/window_fixture.h"
#include "i18n/qt_numbers.h"
#include "model/job_file.h"
#include "model/stored_fields.h"
#include "support/file_size_limit.h"

namespace orvik::testing {
namespace {

// A file that cannot be opened reads as an empty string.
QString ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// An ASSERT in a void helper stops only the helper; the calling test goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class JobFiles : public WindowTest {
 protected:
  // Everything the window shows of a construction, as texts.
  std::map<std::string, std::string> snapshot() const {
    // Keyed by object name, so two snapshots compare with operator==, and a difference names the
    // field.
    std::map<std::string, std::string> s;
    for (QLineEdit* e : window->inputPages()->findChildren<QLineEdit*>()) {
      s[e->objectName().toStdString()] = e->text().toStdString();
    }
    for (QCheckBox* c : window->inputPages()->findChildren<QCheckBox*>()) {
      s[c->objectName().toStdString()] = c->isChecked() ? "checked" : "";
    }
    // The perforation pattern and the current page are compared along with the fields.
    s["pattern"] = std::to_string(window->inputPages()->perfPatternIndex());
    s["page"] = std::to_string(window->inputPages()->currentIndex());
    // The reference column by value: it is shown with two decimals after an open.
    for (int band = 4; band <= 24; ++band) {
      const QString cell = window->resultsView()->refCell(band);
      // numbers::Parse followed by std::to_string makes "0.4" and "0.40" compare equal.
      s["ref" + std::to_string(band)] =
          cell.isEmpty() ? std::string() : std::to_string(numbers::Parse(cell));
    }
    for (const char* name : {"edJobNo", "edJobName", "edInitials"}) {
      s[name] = find<QLineEdit>(name)->text().toStdString();
    }
    s["notes"] = find<QPlainTextEdit>("mmNotes")->toPlainText().toStdString();
    s["model"] = label("StatusModel")->text().toStdString();
    return s;
  }

  void restart() {
    // The window goes first, then the application. start then builds both again from the same
    // settings, so only what was written to disk survives.
    window.reset();
    app.reset();
    start();
  }

  void open(const QString& path) {
    // Queues the answer for the file dialog that open() shows.
    dialogs.fileAnswers.push_back(path);
    window->files().open();
  }

  // A job file of a construction of this absorber type, written as the program writes one.
  void writeJob(const QString& name, TAbsorber absorber) const {
    // Uses a default header and state, the given absorber, the version triple {"3.0", "4", "1"}
    // and the current time.
    JobHeader job;
    Construction model;
    model.SetAbsorber(absorber);
    TOrvikState state;
    WriteAll(file(name),
             QByteArray::fromStdString(JobDocumentText(job, model, state, {"3.0", "4", "1"},
                                                       std::chrono::system_clock::now())));
  }
};

TEST_F(JobFiles, ASavedJobReopensExactly) {
  start();
  // Page 2, with all four switches on and the third pattern, shows the most fields, so the list
  // below can set one value in each.
  window->inputPages()->setCurrentIndex(2);
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  find<QCheckBox>("CBWallType")->setChecked(true);
  find<QCheckBox>("CBLWIsPorous")->setChecked(true);
  find<QGroupBox>("RGPerfPattern")->findChildren<QRadioButton*>()[2]->click();
  const std::map<const char*, const char*> texts = {
      {"EdLWThickness", "95"}, {"EdLWMass", "9.25"},    {"EdInnerThickness", "40"},
      {"EdInnerR1", "8500"},   {"EdThickness", "25"},   {"TxtR1", "16000"},
      {"EdClothFRes", "180"},  {"TxtPanelMass", "4.5"}, {"EdSpan", "1.20"},
      {"EdSlatDl", "18"},      {"EdSlatd1", "8"},       {"EdSlatD2", "70"},
      {"EdPerfDl", "12.5"},    {"EdPerfDiam", "5"},     {"EdPerfD", "16"},
      {"EdPerfd2", "11"},      {"EdslotDl", "15"},      {"EdSlotDy2", "40"},
      {"EdSlotdy1", "6"},      {"EdSlotDmD", "30"},     {"EdSlotdx1", "120"}};
  for (const auto& [name, text] : texts) edit(name)->setText(text);
  for (int band = 4; band <= 24; ++band) {
    // Fills the Ref cells for bands 4 to 24 with (band - 3) × 0.04: band 4 gets 0.04 and band 24
    // gets 0.84.
    window->resultsView()->setRefCell(band, QString::number((band - 3) * 0.04, 'f', 2));
  }
  window->curves().setReference();
  find<QLineEdit>("edJobNo")->setText("J-77");
  find<QLineEdit>("edJobName")->setText(QStringLiteral("Hörsaal 2"));
  find<QLineEdit>("edInitials")->setText("KM");
  find<QPlainTextEdit>("mmNotes")->setPlainText("first line\nsecond line");

  dialogs.fileAnswers.push_back(file("job.abs"));
  window->files().save();  // nothing saved yet: the save dialog asks for a name
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  // The save dialog offers the job filter, and the open dialog after the restart offers the same
  // one.
  EXPECT_TRUE(document->saved());
  EXPECT_EQ(document->fileName(), file("job.abs"));
  EXPECT_EQ(dialogs.fileFilters.last(), "Absorber data files (*.abs)");
  const std::map<std::string, std::string> before = snapshot();
  const spectrum alpha = results().AlphaRandom;
  // Captured before the restart, to compare with what the reopened file shows.
  const double reference = model().Reference(10);

  restart();
  open(file("job.abs"));
  EXPECT_EQ(dialogs.fileFilters.last(), "Absorber data files (*.abs)");
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(results().AlphaRandom, alpha);
  EXPECT_EQ(model().Reference(10), reference);
  EXPECT_TRUE(model().ShowReference());
  EXPECT_TRUE(find<QToolButton>("SBSetRef")->isChecked());
  EXPECT_EQ(label("StatusFile")->text(), "File: " + file("job.abs"));
  // The header keeps the job name as Latin-1 bytes, so ö is the single byte 0xF6.
  EXPECT_EQ(document->header().JobName, "H\xF6rsaal 2");
  EXPECT_FALSE(stale());
}

TEST_F(JobFiles, InchesReopenAsTheyWereSavedAndTheFileChangesNoSetting) {
  // Inches, criterion 0 and language 4, so the fields below take inch values.
  writeIni("[Settings]\nUnitsOfMeasurement=1\nCriterion=0\nLanguage=4\n");
  start();
  window->inputPages()->setCurrentIndex(3);
  edit("EdInnerThickness")->setText("2");
  edit("EdSlotdx1")->setText("9.5");
  edit("TxtPanelMass")->setText("0.8");
  dialogs.fileAnswers.push_back(file("inches.abs"));
  window->files().saveAs();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  const std::map<std::string, std::string> before = snapshot();
  const spectrum alpha = results().AlphaRandom;
  // The file holds metres.
  EXPECT_TRUE(ReadAll(file("inches.abs")).contains("<thickness>0.05080010160020321</thickness>"))
      << ReadAll(file("inches.abs")).toStdString();

  restart();
  // The language is set after the restart and before the open. The checks below then show that the
  // file changed neither it nor the units and criterion that came from the settings.
  app->state.setLanguage(Language::Swedish);
  open(file("inches.abs"));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(results().AlphaRandom, alpha);
  EXPECT_EQ(app->state.getUnits(), Units::inches);
  EXPECT_EQ(app->state.getCriterion(), criteria::crISO);
  EXPECT_EQ(app->state.getLanguage(), Language::Swedish);
}

TEST_F(JobFiles, CancellingTheOpenDialogChangesNothing) {
  start();
  edit("EdInnerR1")->setText("9999");
  // A nullopt answer cancels the file dialog, so the edited field, the empty file name and the
  // status bar must stay as they were.
  dialogs.fileAnswers.push_back(std::nullopt);
  window->files().open();
  EXPECT_EQ(edit("EdInnerR1")->text(), "9999");
  EXPECT_EQ(document->fileName(), "");
  EXPECT_EQ(label("StatusFile")->text(), "");
}

TEST_F(JobFiles, AnOpenedOlderFileIsReplacedByAnXmlFileAfterTheDialog) {
  start();
  const QString legacy = file("old.abs");
  // The older file is copied into the test folder first, because the save below rewrites it.
  QFile::copy(QString(ORVIK_TEST_DATA_DIR) + "/legacy/v28.abs", legacy);
  open(legacy);
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(document->fileName(), legacy);
  dialogs.fileAnswers.push_back(legacy);
  // Saving an opened older file still shows the save dialog, preset to that path. Once it is
  // answered, the file is rewritten as XML.
  window->files().save();
  ASSERT_EQ(dialogs.savePresets.size(), 1);
  EXPECT_EQ(dialogs.savePresets[0], legacy);
  EXPECT_TRUE(ReadAll(legacy).startsWith("<?xml"));
}

TEST_F(JobFiles, AfterOneSaveASaveWritesToTheOpenedFileWithoutAsking) {
  start();
  dialogs.fileAnswers.push_back(file("a.abs"));
  window->files().save();
  ASSERT_TRUE(document->saved());
  // A slot job opens on page 3.
  writeJob("b.abs", TAbsorber::taSlot);
  open(file("b.abs"));
  EXPECT_EQ(window->inputPages()->currentIndex(), 3);
  edit("EdInnerR1")->setText("4321");
  // Ctrl+S writes b.abs, the file opened last.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);  // Ctrl+S is Save
  EXPECT_EQ(dialogs.savePresets.size(), 1);                       // only the first save asked
  EXPECT_TRUE(ReadAll(file("b.abs")).contains("<R1>4321</R1>"));
}

TEST_F(JobFiles, ClosingAsksOnlyWhenSomethingChanged) {
  start();
  window->close();  // nothing changed since the start
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_FALSE(window->isVisible());

  // Every kind of change brings the question: an input, the Header page, the Ref column,
  // the construction itself.
  const std::vector<std::function<void()>> changes = {
      [&] { edit("EdSlatD2")->setText("70"); },
      [&] { find<QCheckBox>("CBPorousCloth")->setChecked(true); },
      [&] { find<QLineEdit>("edJobName")->setText("Studio 4"); },
      [&] { window->resultsView()->setRefCell(12, "0.4"); },
      [&] { window->inputPages()->setCurrentIndex(3); },
  };
  // Each change starts from a fresh window. Cancel at the question keeps the window open, and No
  // closes it, so the question is asked twice in all.
  for (size_t i = 0; i < changes.size(); ++i) {
    restart();
    dialogs.questions.clear();
    changes[i]();
    dialogs.answers.push_back(UserDialogs::Answer::Cancel);
    window->close();
    // The question is the one text about saving changes.
    EXPECT_EQ(dialogs.questions, QStringList{"Do you want to save the changes"}) << i;
    EXPECT_TRUE(window->isVisible()) << i;
    // A calculation does not make a change go away.
    window->calculate();
    dialogs.answers.push_back(UserDialogs::Answer::No);
    window->close();
    EXPECT_EQ(dialogs.questions.size(), 2) << i;
    EXPECT_FALSE(window->isVisible()) << i;
  }
}

// Once a calculation has read the edit, only the comparison with what was saved can tell
// that the panel's surface mass changed.
TEST_F(JobFiles, ChangingOnlyThePanelsSurfaceMassAsksAtClosing) {
  start();
  window->inputPages()->setCurrentIndex(4);  // the Panel page
  dialogs.fileAnswers.push_back(file("panel.abs"));
  // Saved first, so the only difference at closing is the 7.5 that the calculation put into the
  // model.
  ASSERT_TRUE(window->files().save());
  ASSERT_FALSE(window->hasUnsavedChanges());
  edit("TxtPanelMass")->setText("7.5");
  window->calculate();
  ASSERT_EQ(model().Facing().ThePanel.MSurf, 7.5);
  dialogs.answers.push_back(UserDialogs::Answer::Cancel);
  window->close();
  EXPECT_EQ(dialogs.questions, QStringList{"Do you want to save the changes"});
  EXPECT_TRUE(window->isVisible());
}

TEST_F(JobFiles, YesSavesBeforeClosingAndAnUnfinishedSaveKeepsTheWindow) {
  start();
  edit("EdInnerR1")->setText("11000");
  // Yes, then the save dialog is cancelled: nothing is written and the window stays.
  dialogs.answers.push_back(UserDialogs::Answer::Yes);
  dialogs.fileAnswers.push_back(std::nullopt);
  window->close();
  EXPECT_TRUE(window->isVisible());
  // file("") is the test folder, which must still hold no files.
  EXPECT_EQ(QDir(file("")).entryList(QDir::Files).size(), 0);
  // Yes with a name: saved, and closed.
  dialogs.answers.push_back(UserDialogs::Answer::Yes);
  dialogs.fileAnswers.push_back(file("closing.abs"));
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(ReadAll(file("closing.abs")).contains("<R1>11000</R1>"));
}

TEST_F(JobFiles, ChangesAfterASaveAreAskedForAgain) {
  start();
  // After a save, closing asks nothing. show() brings the window back for the next change.
  dialogs.fileAnswers.push_back(file("saved.abs"));
  window->files().save();
  ASSERT_TRUE(document->saved());
  window->close();
  EXPECT_TRUE(dialogs.questions.isEmpty());
  window->show();
  edit("EdInnerR1")->setText("1234");
  dialogs.answers.push_back(UserDialogs::Answer::Cancel);
  window->close();
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(JobFiles, ASaveStopsWhenItsCalculationStops) {
  start();
  window->inputPages()->setCurrentIndex(1);
  // With the slat field cleared, the calculation that a save runs first fails. The save reports
  // one error and returns false before any dialog opens.
  edit("EdSlatd1")->clear();
  dialogs.fileAnswers.push_back(file("never.abs"));
  EXPECT_FALSE(window->files().save());
  EXPECT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.savePresets.isEmpty());  // the save dialog did not open
  EXPECT_FALSE(QFile::exists(file("never.abs")));
  // The same from the question at closing: the window stays.
  dialogs.answers.push_back(UserDialogs::Answer::Yes);
  // Yes at closing runs the same save. It stops the same way, and the window stays open.
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialogs.savePresets.isEmpty());
}

TEST_F(JobFiles, OpeningOverUnsavedChangesAsksFirst) {
  start();
  writeJob("other.abs", TAbsorber::taPanel);
  // The unsaved edit makes open ask before it replaces the job.
  edit("EdInnerR1")->setText("9876");
  dialogs.fileAnswers.push_back(file("other.abs"));
  dialogs.answers.push_back(UserDialogs::Answer::Cancel);
  window->files().open();
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(edit("EdInnerR1")->text(), "9876");  // Cancel: the job stays
  EXPECT_EQ(window->inputPages()->currentIndex(), 0);
  dialogs.fileAnswers.push_back(file("other.abs"));
  dialogs.answers.push_back(UserDialogs::Answer::No);
  // No drops the edit. The panel job opens on page 4 and counts as saved.
  window->files().open();
  EXPECT_EQ(window->inputPages()->currentIndex(), 4);
  EXPECT_FALSE(window->hasUnsavedChanges());  // what was opened is what is shown
}

TEST_F(JobFiles, TheStatusBarNamesTheFileSavedUnderANewName) {
  start();
  dialogs.fileAnswers.push_back(file("first.abs"));
  window->files().saveAs();
  EXPECT_EQ(label("StatusFile")->text(), "File: " + file("first.abs"));
  dialogs.fileAnswers.push_back(file("second.abs"));
  window->files().saveAs();
  EXPECT_EQ(label("StatusFile")->text(), "File: " + file("second.abs"));
}

TEST_F(JobFiles, AFailedWriteIsReportedAndNothingIsClaimed) {
  start();
  edit("EdInnerR1")->setText("12000");
  // A path inside a folder that does not exist cannot be written.
  const QString nowhere = file("missing folder/job.abs");
  dialogs.fileAnswers.push_back(nowhere);
  window->files().save();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(nowhere)) << dialogs.errors[0].toStdString();
  EXPECT_FALSE(document->saved());
  window->close();
  EXPECT_EQ(dialogs.questions.size(), 1);  // still asks: the change was not saved
  EXPECT_TRUE(window->isVisible());        // and Cancel keeps the window
}

TEST_F(JobFiles, AFailedWriteLeavesTheExistingFile) {
  start();
  const QString keep = file("keep.abs");
  WriteAll(keep, "precious");
  bool written = true;
  {
    // The size limit holds only inside this block, so the reads afterwards are not bound by it.
    // Under the 64-byte limit saveTo must fail, and keep.abs must still hold its old text.
    const FileSizeLimit limit(64);
    ASSERT_TRUE(limit.ok());
    written = window->files().saveTo(keep);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadAll(keep), "precious");
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains("keep.abs"));
}

TEST_F(JobFiles, AFileThatFailsToOpenIsNeverTheSaveTarget) {
  start();
  dialogs.fileAnswers.push_back(file("a.abs"));
  window->files().save();
  const QString statusBefore = label("StatusFile")->text();
  // The open fails with one error, and a.abs stays the save target. The status bar and the next
  // save show it: broken.abs is not rewritten.
  WriteAll(file("broken.abs"), "not a job at all\n");
  open(file("broken.abs"));
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "\"" + file("broken.abs") + "\" is not a job file of this program.");
  EXPECT_EQ(document->fileName(), file("a.abs"));
  EXPECT_EQ(label("StatusFile")->text(), statusBefore);
  window->files().save();
  EXPECT_EQ(ReadAll(file("broken.abs")), "not a job at all\n");
}

TEST_F(JobFiles, AFileThatFailsPartWayChangesNothing) {
  start();
  // A job on screen, saved, with a reference and a header.
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  edit("EdInnerR1")->setText("8800");
  find<QLineEdit>("edJobName")->setText("Kept");
  dialogs.fileAnswers.push_back(file("kept.abs"));
  window->files().save();
  ASSERT_TRUE(document->saved());
  const std::map<std::string, std::string> before = snapshot();
  const spectrum alpha = results().AlphaRandom;
  const QString status = label("StatusFile")->text();

  // A valid propagation model, then an absorber type that does not convert.
  WriteAll(file("bad.abs"),
           "<ORVIK-Construction><Header><JobInfo><JobName>Other</JobName></JobInfo></Header>"
           "<Model><absorberModel>3</absorberModel><Absorber>x</Absorber></Model>"
           "</ORVIK-Construction>");
  open(file("bad.abs"));
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0],
            "\"" + file("bad.abs") + "\" is damaged: element \"Absorber\" holds 'x'.");
  // The fields, the header, the results, the status bar and the saved state all stay as they were
  // before the failed open.
  EXPECT_EQ(snapshot(), before);
  // The propagation model on screen stays Allard-Champoux; the file's absorberModel did not take
  // effect.
  EXPECT_EQ(model().PropagationModel(), TAbsorberModel::amAllardChampoux);
  EXPECT_EQ(document->header().JobName, "Kept");
  EXPECT_EQ(results().AlphaRandom, alpha);
  EXPECT_FALSE(stale());
  EXPECT_EQ(label("StatusFile")->text(), status);
  EXPECT_EQ(label("StatusModel")->text(), "Propagation model:  Allard-Champoux");
  EXPECT_FALSE(window->hasUnsavedChanges());
  // The next Save writes the job on screen to the file it came from.
  edit("EdInnerR1")->setText("8900");
  window->files().save();
  EXPECT_TRUE(ReadAll(file("kept.abs")).contains("<R1>8900</R1>"));
  EXPECT_FALSE(ReadAll(file("bad.abs")).contains("8900"));
}

TEST_F(JobFiles, AnOlderFileThatFailsPartWayChangesNothing) {
  start();
  const std::map<std::string, std::string> before = snapshot();
  // A version line and a job header, then a thickness that is not a number.
  WriteAll(file("old.abs"), "Orvik job\n2.8\nJ1     Old job\n\n\n\n\n\n\n\n\n\n\nabc 7000\n");
  open(file("old.abs"));
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith("\"" + file("old.abs") + "\" is damaged: line "))
      << dialogs.errors[0].toStdString();
  // The partly read header left no trace either, and the results stay current.
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(stale());
}

TEST_F(JobFiles, ANewerFileIsOpenedWithAMessage) {
  start();
  // The file's version is newer than this program's. It still opens, with one message and no
  // error.
  WriteAll(file("new.abs"),
           "<ORVIK-Construction><Header><ProgramData><Version>3.1</Version><Release>0</Release>"
           "</ProgramData></Header><Model><Absorber>4</Absorber></Model></ORVIK-Construction>");
  open(file("new.abs"));
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0],
            "The file being opened was created by a newer version of ORVIK. The file may not "
            "open correctly. Please refer to ORVIK Help for further details.");
  // Absorber 4 opens as a panel job, on page 4.
  EXPECT_EQ(model().Absorber(), TAbsorber::taPanel);
  EXPECT_EQ(window->inputPages()->currentIndex(), 4);
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(JobFiles, AnOlderPerforatedJobSetsTheSwitches) {
  start();
  // With no criterion in the settings the start is ASTM; opening the older perforated job switches
  // it to ISO.
  EXPECT_EQ(app->state.getCriterion(), criteria::crASTM);
  open(QString(ORVIK_TEST_DATA_DIR) + "/legacy/v24_perforated.abs");
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  const TPerfDimensions& perfs = model().Facing().Perfs;
  EXPECT_EQ(window->inputPages()->currentIndex(), 2);
  // D is stored in metres as 0.025 and shown in millimetres as 25.
  EXPECT_DOUBLE_EQ(perfs.D, 0.025);
  EXPECT_EQ(edit("EdPerfD")->text(), "25");
  EXPECT_EQ(edit("EdPerfDiam")->text(), "5");
  // Version 2.4: the reference switch down, the rating switch up.
  EXPECT_TRUE(find<QToolButton>("SBSetRef")->isChecked());
  EXPECT_TRUE(model().ShowReference());
  EXPECT_FALSE(find<QToolButton>("SBNRC_Aw")->isChecked());
  EXPECT_EQ(app->state.getCriterion(), criteria::crISO);
  EXPECT_TRUE(find<QWidget>("PanelAlpha")->isVisible());
  EXPECT_FALSE(stale());
}

TEST_F(JobFiles, AReferenceCellThatIsNotANumberStopsTheSave) {
  start();
  // A Ref cell at band 9 that does not parse stops the save before a file is written, and the job
  // stays unsaved.
  window->resultsView()->setRefCell(9, "n/a");
  dialogs.fileAnswers.push_back(file("ref.abs"));
  window->files().save();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "'n/a' is not a number");
  EXPECT_FALSE(QFile::exists(file("ref.abs")));
  EXPECT_FALSE(document->saved());
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

// A job whose values the fields show rounded (a sheet of 1.6282 mm shows as 1.628, a span of
// 2.149 m as 2.15) is computed, saved and shown in other units with its own values.
class ExactValues : public JobFiles {
 protected:
  // Values with more digits than the fields show. Each one is compared with SameStoredFields after
  // the open, after the unit changes and after the save.
  Construction Panel() const {
    Construction m;
    m.SetAbsorber(TAbsorber::taPanel);
    m.SetLayerThickness(0, 0.0416282);
    m.SetLayerFlowResistivity(0, 12345.678901);
    m.UpdateFacing([](TFacingParameter& f) {
      f.ThePanel.MSurf = 9.87654321;
      f.ThePanel.Span = 2.149;
      f.Perfs.Dl = 0.0016282;
    });
    return m;
  }
};

TEST_F(ExactValues, OpenSaveUnitsAndVariantsKeepEveryDigit) {
  start();
  const Construction job = Panel();
  // Written directly by SaveJobDocument rather than through the window, so the file holds the
  // exact values.
  SaveJobDocument(file("panel.abs").toStdString(), JobHeader(), job, TOrvikState(),
                  {"3.0", "4", "1"});
  open(file("panel.abs"));
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_TRUE(SameStoredFields(model(), job));
  CalculationResults direct;
  Evaluate(job, direct);
  EXPECT_EQ(results().AlphaRandom, direct.AlphaRandom);  // what orvik-calc computes

  // Inches and back: nothing is read back from a rounded text.
  app->state.setUnits(Units::inches);
  window->changeUnits();
  // The span of 2.149 m shows as 7.05 in inch units (2.149 / 0.3048 = 7.0505, so the span is in
  // feet). Switching back must keep 2.149, not a value read from that text.
  EXPECT_EQ(edit("EdSpan")->text(), "7.05");
  app->state.setUnits(Units::mm);
  window->changeUnits();
  ASSERT_TRUE(window->calculate());
  EXPECT_TRUE(SameStoredFields(model(), job));

  // Saved again: the file holds the job's values.
  dialogs.fileAnswers.push_back(file("again.abs"));
  ASSERT_TRUE(window->files().saveAs());
  JobHeader readJob;
  Construction read;
  // Read back with ReadXmlJobFile, outside the window.
  ReadXmlJobFile(file("again.abs").toStdString(), readJob, read);
  EXPECT_TRUE(SameStoredFields(read, job));

  // Added as a variant, the same file gives the same numbers as opened.
  dialogs.fileListAnswers.push_back({file("panel.abs")});
  find<QAction>("miAddJobAsVariant")->trigger();
  ASSERT_EQ(document->variants().size(), 1);
  EXPECT_EQ(document->variants().at(0).results.AlphaRandom, results().AlphaRandom);
  // An edited field is read from its text, as typed.
  edit("EdSpan")->setText("2.2");
  ASSERT_TRUE(window->calculate());
  // Only the edited span takes the typed 2.2; the surface mass keeps every digit.
  EXPECT_EQ(model().Facing().ThePanel.Span, 2.2);
  EXPECT_EQ(model().Facing().ThePanel.MSurf, 9.87654321);
}

TEST_F(ExactValues, AFileWithAValueTheWindowRefusesIsNotOpened) {
  start();
  Construction bad;
  bad.SetAbsorber(TAbsorber::taSlat);
  // A negative gap, which SaveJobDocument writes but the window refuses to open.
  bad.UpdateFacing([](TFacingParameter& f) { f.Slats.d1 = -0.006; });
  SaveJobDocument(file("bad.abs").toStdString(), JobHeader(), bad, TOrvikState(),
                  {"3.0", "4", "1"});
  const std::map<std::string, std::string> before = snapshot();
  open(file("bad.abs"));
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].endsWith("is damaged: slats, gap: -0.006 m cannot be negative."))
      << dialogs.errors[0].toStdString();
  EXPECT_EQ(snapshot(), before);
  // The refused file does not become the job's file name.
  EXPECT_EQ(document->fileName(), "");
  // The same file as a variant is refused in the same words.
  dialogs.fileListAnswers.push_back({file("bad.abs")});
  find<QAction>("miAddJobAsVariant")->trigger();
  EXPECT_EQ(document->variants().size(), 0);
  ASSERT_EQ(dialogs.errors.size(), 2);
  EXPECT_TRUE(dialogs.errors[1].contains("slats, gap: -0.006 m cannot be negative"))
      << dialogs.errors[1].toStdString();
}

TEST_F(ExactValues, TheTablePageGoesStaleWithTheCharts) {
  start();
  QTableWidget* table = window->resultsView()->spectralTable();
  // The notice is hidden while the results are current.
  QLabel* notice = label("LbStaleTable");
  EXPECT_FALSE(!notice->isHidden());
  EXPECT_FALSE(table->item(10, 8)->text().isEmpty());
  makeStale();
  EXPECT_TRUE(!notice->isHidden());
  // After makeStale these result columns are blank, and only column 0, the frequencies, keeps its
  // text.
  for (int column : {1, 2, 4, 5, 6, 7, 8}) {
    EXPECT_TRUE(table->item(10, column)->text().isEmpty()) << column;
  }
  EXPECT_FALSE(table->item(10, 0)->text().isEmpty());  // the frequencies stay
  window->calculate();
  EXPECT_FALSE(!notice->isHidden());
  // Row 10 shows band 14, so the table's rows begin at band 4. Column 2 holds AlphaRandom with two
  // decimals.
  EXPECT_EQ(table->item(10, 2)->text(), numbers::Cell(results().AlphaRandom[14], 2));
}

}  // namespace
}  // namespace orvik::testing
