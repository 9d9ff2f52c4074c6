// The variant commands of the main window: keeping the construction with its results as a
// variant (tool bar, Tools menu, Ctrl+K), adding saved job files as variants (File menu,
// several at once), and the Variants page's restore, rename, remove, move and save. The
// variants are drawn on the absorption chart and listed on the page as the list changes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvik {

class TfmOrvik;
class VariantLegend;
class VariantsPage;

class VariantCommands : public QObject {
  Q_OBJECT

 public:
  explicit VariantCommands(TfmOrvik& window);

  VariantsPage* page() const { return page_; }
  VariantLegend* legend() const { return legend_; }

  // Recalculates, then keeps the construction and its results under a generated name;
  // false when the calculation failed or the list is full (which is said).
  bool KeepVariant();
  // Asks for job files and adds each as a variant; AddJobFiles does it for given files.
  void AddJobAsVariant();
  void AddJobFiles(const QStringList& files);
  // Puts the variant's construction into the inputs; the results go stale until the next
  // calculation. The reference curve and the display switches stay as they are.
  void Restore(int index);
  void Rename(int index);
  void Remove(int index);
  void Move(int from, int to);
  // Asks for a file name and writes the variant's construction as a job file.
  void SaveAsJob(int index);

 private:
  void ShowVariants();

  TfmOrvik& window_;
  VariantsPage* page_ = nullptr;
  VariantLegend* legend_ = nullptr;
};

}  // namespace orvik
