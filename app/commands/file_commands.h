// The job-file commands of the main window: Open, Save, Save as, and the question whether to
// save changes before they would be lost (closing the window, opening another job). They read
// and write the document's model and header; the window shows what was read and is brought
// up to date before anything is written, and a command stops when that calculation stops.
#pragma once

#include <QObject>
#include <QString>

#include "model/legacy_job_file.h"

namespace orvik {

class TfmOrvik;

class FileCommands : public QObject {
  Q_OBJECT

 public:
  explicit FileCommands(TfmOrvik& window);

  void SBOpenClick();
  // Save and Save as; true when the job was written.
  bool SBSaveClick();
  bool miSaveAsClick();
  // Reads a job file of either kind into the document; true when one of the readers
  // finished. A file that cannot be read is reported.
  bool OpenJobFile(const QString& fileName);
  // Writes the job; true when the file was written. A failure is reported.
  bool SaveJobFile(const QString& fileName);
  // Before changes would be lost: when the job has changed since it was last opened or saved,
  // asks "Do you want to save the changes" with Yes, No and Cancel. True when the caller may
  // go on: nothing changed, No, or Yes and the job was saved.
  bool PromptToSave();

 private:
  bool SaveJobFileAs();
  void AfterLegacyRead(const LegacyJobResult& legacy);

  TfmOrvik& window_;
};

}  // namespace orvik
