// The variants of a run.
#include "app/document/variant_list.h"

#include <algorithm>

namespace orvik {

// A full list keeps nothing and reports it with false, emitting no change.
VariantList::VariantList(QObject* parent) : QObject(parent) {}

bool VariantList::add(const QString& name, const Construction& model,
                      const CalculationResults& results, const JobHeader& header) {
  if (full()) return false;
  // Picks the lowest style no kept variant uses: with styles 0, 1 and 3 in use (2 was removed),
  // the loop stops at 2, so the gap is refilled and every other variant keeps its curve.
  int style = 0;
  while (std::any_of(items_.begin(), items_.end(),
                     [style](const Variant& v) { return v.style == style; })) {
    ++style;
  }
  items_.push_back({name, model, results, style, header});
  emit changed();
  return true;
}

void VariantList::replace(std::vector<Variant> variants) {
  // Entries past kMaxVariants are dropped, then styles are renumbered by position from 0, unlike
  // add, which keeps the styles already given.
  if (variants.size() > static_cast<size_t>(kMaxVariants)) variants.resize(kMaxVariants);
  for (size_t i = 0; i < variants.size(); ++i) variants[i].style = static_cast<int>(i);
  items_ = std::move(variants);
  emit changed();
}

void VariantList::remove(int index) {
  // An index out of range changes nothing and emits no signal.
  if (index < 0 || index >= size()) return;
  items_.erase(items_.begin() + index);
  emit changed();
}

void VariantList::rename(int index, const QString& name) {
  // Renaming to the same name emits nothing.
  if (index < 0 || index >= size() || items_[index].name == name) return;
  items_[index].name = name;
  emit changed();
}

void VariantList::move(int from, int to) {
  if (from < 0 || from >= size() || to < 0 || to >= size() || from == to) return;
  // The insert index counts in the shortened vector, so the variant ends at position `to`: moving
  // 0 to 2 in [a, b, c] gives [b, c, a].
  Variant v = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(v));
  emit changed();
}

}  // namespace orvik
