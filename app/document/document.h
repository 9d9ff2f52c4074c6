// The document: everything the program knows about the job being worked on, independent of
// any window — the construction model, the job header as last stored, the job file (its
// name and whether it has been saved), the reference and comparison curves, the results
// of the last evaluation with whether they still belong to the construction, and the variants
// kept for comparison during the run. Views and
// commands listen to its signals; it is made at start-up and outlives the main window.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/document/variant_list.h"
#include "driver/calculation.h"
#include "driver/calculation_results.h"
#include "model/construction.h"
#include "model/job.h"

namespace orvik {

class Document : public QObject {
  Q_OBJECT

 public:
  explicit Document(QObject* parent = nullptr);

  // The construction.
  const Construction& model() const { return model_; }
  void setModel(const Construction& model);

  // The job header as stored by the last save or open (the Header page may hold newer
  // edits).
  const JobHeader& header() const { return header_; }
  void setHeader(const JobHeader& header);

  // The job file: the name a Save writes to (empty until a file is opened or saved) and
  // whether a job has been saved in this run.
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& fileName);
  bool saved() const { return saved_; }
  void setSaved(bool saved);

  // The job as it was last opened or saved (or first shown), to tell whether anything has
  // changed since.
  const Construction& storedModel() const { return storedModel_; }
  const JobHeader& storedHeader() const { return storedHeader_; }
  void setStored(const Construction& model, const JobHeader& header);

  // The reference curve, while it is shown: the model's reference values (a job file keeps
  // them with their switch).
  std::optional<spectrum> reference() const;
  void setReference(const std::optional<spectrum>& values);
  // The comparison curve: a frozen copy of a random-incidence spectrum, while one is set.
  const std::optional<spectrum>& comparison() const { return comparison_; }
  void setComparison(const std::optional<spectrum>& values);

  // The results of the last completed evaluation (all zero before the first), and whether
  // they belong to the construction as the inputs now describe it.
  const CalculationResults& results() const { return results_; }
  bool resultsCurrent() const { return resultsCurrent_; }
  // The inputs changed: the results no longer describe them.
  void markStale();
  // Evaluates the construction. Raises DivisionByZero; the results then stay as they were.
  void evaluate();

  // Constructions kept with their results for comparison (not part of the job file).
  VariantList& variants() { return variants_; }
  const VariantList& variants() const { return variants_; }

 signals:
  void constructionChanged();
  void headerChanged();
  void fileChanged();
  void curvesChanged();
  // New results of a completed evaluation.
  void resultsChanged();
  // The results went out of date.
  void resultsStale();

 private:
  Construction model_;
  JobHeader header_;
  Construction storedModel_;
  JobHeader storedHeader_;
  QString fileName_;
  bool saved_ = false;
  std::optional<spectrum> comparison_;
  CalculationResults results_;
  bool resultsCurrent_ = false;
  VariantList variants_;
};

}  // namespace orvik
