// The variants of a run: constructions kept with their results, by name, to be compared with
// the one being edited and with each other. Each keeps the curve style it was given when it
// was kept, so removing or moving another never changes how it is drawn. A job file keeps
// them with the job.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "driver/calculation_results.h"
#include "model/construction.h"
#include "model/job.h"

namespace orvik {

struct Variant {
  QString name;
  Construction model;
  CalculationResults results;
  int style = 0;     // curve style, 0 .. VariantList::kMaxVariants - 1
  JobHeader header;  // of the job it came from: saved as a job of its own, it keeps its name
};

class VariantList : public QObject {
  Q_OBJECT

 public:
  // As many as the chart keeps apart: each has a style of its own.
  static constexpr int kMaxVariants = 12;

  explicit VariantList(QObject* parent = nullptr);

  const std::vector<Variant>& items() const { return items_; }
  int size() const { return static_cast<int>(items_.size()); }
  bool full() const { return size() >= kMaxVariants; }
  const Variant& at(int index) const { return items_.at(static_cast<size_t>(index)); }

  // Appends a variant with the first style no other has; false (and nothing kept) when the
  // list is full.
  bool add(const QString& name, const Construction& model, const CalculationResults& results,
           const JobHeader& header = {});
  // All of them at once (those beyond the list's room are left out), styles given anew.
  void replace(std::vector<Variant> variants);
  void remove(int index);
  void rename(int index, const QString& name);
  // Moves the variant at `from` to position `to`.
  void move(int from, int to);

 signals:
  void changed();

 private:
  std::vector<Variant> items_;
};

}  // namespace orvik
