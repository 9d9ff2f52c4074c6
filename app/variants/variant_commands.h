// The variant commands: keeping the construction with its results as a variant (tool bar,
// Tools menu, Ctrl+K), adding saved job files as variants (File menu, several at once), and
// the Variants page's restore, rename, remove, move and save. They change the document's
// list; the chart, its legend and the page follow it.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "app/commands/command_context.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvik {

// What is said when a variant is to be kept and the list is full.
QString VariantsFullMessage();

class VariantCommands : public QObject {
  Q_OBJECT

 public:
  // `selectRow` chooses a row of the Variants page (after a move, the moved variant's).
  VariantCommands(const CommandContext& context, std::function<void(int)> selectRow,
                  QObject* parent = nullptr);

  // Recalculates, then keeps the construction and its results under a generated name;
  // false when the calculation failed or the list is full (which is said).
  bool keep();
  // Asks for job files and adds each as a variant; addJobFiles does it for given files.
  void addJobs();
  void addJobFiles(const QStringList& files);
  // Puts the variant's construction into the inputs; the results go stale until the next
  // calculation. The reference curve and the display switches stay as they are.
  void restore(int index);
  void rename(int index);
  void remove(int index);
  void move(int from, int to);
  // Asks for a file name and writes the variant's construction as a job file.
  void saveAsJob(int index);

 private:
  CommandContext context_;
  std::function<void(int)> selectRow_;
};

}  // namespace orvik
