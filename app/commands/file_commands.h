// The job-file commands: Open, Save, Save as, and the question whether to save changes before
// they would be lost (closing the window, opening another job). They read and write the
// document; anything written is brought up to date first, and a command stops when that
// calculation stops.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app/commands/command_context.h"
#include "model/legacy_job_file.h"

namespace orvik {

class FileCommands : public QObject {
  Q_OBJECT

 public:
  // `unreadEdits` tells whether the window holds edits the document does not have yet;
  // `showResultsPage` turns the results to the page an older job file names.
  FileCommands(const CommandContext& context, std::function<bool()> unreadEdits,
               std::function<void(int)> showResultsPage, QObject* parent = nullptr);

  void open();
  // Save and Save as; true when the job was written.
  bool save();
  bool saveAs();
  // Reads a job file of either kind into the document; true when one of the readers
  // finished. A file that cannot be read is reported.
  bool openFile(const QString& fileName);
  // Writes the job; true when the file was written. A failure is reported.
  bool saveTo(const QString& fileName);
  // Whether the job differs from the one last opened or saved: the document, or edits of
  // the window not yet read.
  bool unsavedChanges() const;
  // Before changes would be lost: when the job has changed since it was last opened or saved,
  // asks "Do you want to save the changes" with Yes, No and Cancel. True when the caller may
  // go on: nothing changed, No, or Yes and the job was saved.
  bool promptToSave();

 private:
  bool SaveAsChosen();
  void AfterLegacyRead(const LegacyJobResult& legacy);

  CommandContext context_;
  std::function<bool()> unreadEdits_;
  std::function<void(int)> showResultsPage_;
};

}  // namespace orvik
