// The document.
#include "app/document/document.h"

namespace orvik {

Document::Document(QObject* parent) : QObject(parent) {}

void Document::setModel(const Construction& model) {
  model_ = model;
  emit constructionChanged();
}

void Document::setHeader(const JobHeader& header) {
  header_ = header;
  emit headerChanged();
}

void Document::setStored(const Construction& model, const JobHeader& header) {
  storedModel_ = model;
  storedHeader_ = header;
}

void Document::setFileName(const QString& fileName) {
  if (fileName == fileName_) return;
  fileName_ = fileName;
  emit fileChanged();
}

void Document::setSaved(bool saved) {
  if (saved == saved_) return;
  saved_ = saved;
  emit fileChanged();
}

std::optional<spectrum> Document::reference() const {
  if (!model_.ShowReference()) return std::nullopt;
  spectrum values{};
  for (int band : kScreenBands) values[band] = model_.Reference(band);
  return values;
}

void Document::setReference(const std::optional<spectrum>& values) {
  model_.SetShowReference(values.has_value());
  if (values) {
    for (int band : kScreenBands) model_.SetReference(band, (*values)[band]);
  }
  emit curvesChanged();
}

void Document::setComparison(const std::optional<spectrum>& values) {
  comparison_ = values;
  emit curvesChanged();
}

void Document::markStale() {
  if (!resultsCurrent_) return;
  resultsCurrent_ = false;
  emit resultsStale();
}

void Document::evaluate() {
  CalculationResults results;
  Evaluate(model_, results);
  results_ = results;
  resultsCurrent_ = true;
  emit resultsChanged();
}

}  // namespace orvik
