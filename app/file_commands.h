// The job-file commands of the main window: Open, Save, Save as, and the question whether to
// save when the window closes. They read and write the document's model and header; the
// window shows what was read and is brought up to date before anything is written.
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
  void SBSaveClick();
  void miSaveAsClick();
  // Reads a job file of either kind into the document; true when one of the readers
  // finished. A file that cannot be read is reported.
  bool OpenJobFile(const QString& fileName);
  // Writes the job; true when the file was written. A failure is reported.
  bool SaveJobFile(const QString& fileName);
  // Asked when the main window closes.
  void PromptToSave();

 private:
  void SaveJobFileAs();
  void AfterLegacyRead(const LegacyJobResult& legacy);

  TfmOrvik& window_;
};

}  // namespace orvik
