// The document.
#include "app/document/document.h"

#include "model/stored_fields.h"

namespace orvik {

using C = Document::Change;

Document::Document(IOrvikState& state, QObject* parent) : QObject(parent), state_(state) {
  // Any change of the variant list is forwarded as a Variants change.
  connect(&variants_, &VariantList::changed, this, [this] { emit changed(C::Variants); });
}

// Adds Results only when the results go from current to stale. A series of edits therefore reports
// the stale results once, until evaluate makes them current again.
void Document::SetStale(Changes& what) {
  if (!resultsCurrent_) return;
  resultsCurrent_ = false;
  what |= C::Results;
}

void Document::setConstruction(const Construction& construction) {
  construction_ = construction;
  // Every edit of the construction changes the curves and makes current results stale.
  Changes what = C::Construction | C::Curves;
  SetStale(what);
  emit changed(what);
}

void Document::replaceConstruction(const Construction& construction) {
  construction_ = construction;
  // Replaced lets listeners tell a whole new construction apart from an edit.
  Changes what = C::Construction | C::Replaced | C::Curves;
  SetStale(what);
  emit changed(what);
}

void Document::setHeader(const JobHeader& header) {
  header_ = header;
  emit changed(C::Header);
}

void Document::setFileName(const QString& fileName) {
  // Setting the same name emits nothing; setSaved behaves the same way.
  if (fileName == fileName_) return;
  fileName_ = fileName;
  emit changed(C::File);
}

void Document::setSaved(bool saved) {
  if (saved == saved_) return;
  saved_ = saved;
  emit changed(C::File);
}

// These copies are the baseline that modified() compares against.
void Document::markStored() {
  storedConstruction_ = construction_;
  storedHeader_ = header_;
  storedVariants_ = keptVariants();
  emit changed(C::Stored);
}

std::vector<KeptVariant> Document::keptVariants() const {
  std::vector<KeptVariant> kept;
  for (const Variant& v : variants_.items())
    kept.push_back({v.name.toStdString(), v.header, v.model});
  return kept;
}

bool Document::modified() const {
  // Only the fields that SameStoredFields compares count, so a value it ignores never makes the
  // job modified.
  if (!SameStoredFields(construction_, storedConstruction_) ||
      !SameStoredFields(header_, storedHeader_)) {
    return true;
  }
  // Adding, removing, renaming or reordering a variant is a change of the job too.
  const std::vector<KeptVariant> kept = keptVariants();
  if (kept.size() != storedVariants_.size()) return true;
  // Pairs are compared position by position, by name, model and header.
  for (size_t i = 0; i < kept.size(); ++i) {
    const KeptVariant& a = kept[i];
    const KeptVariant& b = storedVariants_[i];
    if (a.name != b.name || !SameStoredFields(a.model, b.model) ||
        !SameStoredFields(a.header, b.header)) {
      return true;
    }
  }
  return false;
}

void Document::setCriterion(criteria criterion) {
  // The criterion is held by the application state, not by the document. Setting the current one
  // emits nothing, while toggleCriterion always emits.
  if (criterion == state_.getCriterion()) return;
  state_.setCriterion(criterion);
  emit changed(C::Criterion);
}

void Document::toggleCriterion() {
  state_.toggleCriterion();
  emit changed(C::Criterion);
}

std::optional<spectrum> Document::reference() const {
  if (!construction_.ShowReference()) return std::nullopt;
  // Value-initialised, so bands outside kScreenBands read as zero.
  spectrum values{};
  for (int band : kScreenBands) values[band] = construction_.Reference(band);
  return values;
}

void Document::setReference(const std::optional<spectrum>& values) {
  // An empty value hides the reference and leaves the stored reference values as they were.
  construction_.SetShowReference(values.has_value());
  if (values) {
    for (int band : kScreenBands) construction_.SetReference(band, (*values)[band]);
  }
  emit changed(C::Construction | C::Curves);
}

// These display settings emit Construction and Curves but leave the results' current flag as it
// is.
void Document::setShowReference(bool show) {
  construction_.SetShowReference(show);
  emit changed(C::Construction | C::Curves);
}

void Document::setReferenceValues(const spectrum& values) {
  for (int band : kScreenBands) construction_.SetReference(band, values[band]);
  emit changed(C::Construction | C::Curves);
}

void Document::setShowAlphaNormal(bool show) {
  construction_.SetShowAlphaNormal(show);
  emit changed(C::Construction | C::Curves);
}

void Document::setComparison(const std::optional<spectrum>& values) {
  comparison_ = values;
  emit changed(C::Curves);
}

void Document::setBand(const std::optional<AbsorptionBand>& band) {
  band_ = band;
  emit changed(C::Curves);
}

void Document::markStale() {
  Changes what;
  SetStale(what);
  // Emits only when the results were current; otherwise nothing has changed.
  if (what) emit changed(what);
}

void Document::evaluate() {
  // Results are built in a fresh object, assigned whole, and only then flagged current.
  CalculationResults results;
  Evaluate(construction_, results);
  results_ = results;
  resultsCurrent_ = true;
  emit changed(C::Results);
}

}  // namespace orvik
