// The document: everything the program knows about the job being worked on, and the only
// holder of it — the construction, the job header as it is being edited, the job file (its
// name and whether it has been saved), the job as last opened or saved, the rating
// criterion, the reference and comparison curves, the variants, and the results of the last
// evaluation with whether they still belong to the construction. It tells of every change
// with one signal, changed(what); the views and the states of the commands are derived from
// it, never the reverse. Made at start-up, it outlives the main window.
#pragma once

#include <QFlags>
#include <QObject>
#include <QString>
#include <optional>

#include "app/document/variant_list.h"
#include "driver/calculation.h"
#include "driver/calculation_results.h"
#include "model/construction.h"
#include "model/job.h"
#include "model/job_file.h"
#include "model/orvik_state.h"

namespace orvik {

// A band drawn behind the random-incidence curve (the 5 % and 95 % values of a tolerance run)
// with its legend caption.
struct AbsorptionBand {
  spectrum low{};
  spectrum high{};
  QString caption;
};

class Document : public QObject {
  Q_OBJECT

 public:
  enum class Change : unsigned {
    Construction = 1u << 0,  // a value of the construction
    Replaced = 1u << 1,      // a new job (opened, a variant restored): edits not yet read go
    Header = 1u << 2,
    File = 1u << 3,       // the job file's name or whether it was saved
    Stored = 1u << 4,     // the job as last opened or saved
    Criterion = 1u << 5,  // NRC or αw
    Curves = 1u << 6,     // the reference or comparison curve, the normal-incidence switch
    Variants = 1u << 7,
    Results = 1u << 8,  // new results, or the results went out of date
  };
  Q_DECLARE_FLAGS(Changes, Change)

  // The criterion lives in the application state, which the configuration file keeps.
  explicit Document(IOrvikState& state, QObject* parent = nullptr);

  // The construction. A change makes the results out of date.
  const Construction& construction() const { return construction_; }
  void setConstruction(const Construction& construction);
  // A new job's construction: the views drop the edits they had not yet read.
  void replaceConstruction(const Construction& construction);

  // The job header as the Header page shows it.
  const JobHeader& header() const { return header_; }
  void setHeader(const JobHeader& header);

  // The job file: the name a Save writes to (empty until a file is opened or saved) and
  // whether a job has been saved in this run.
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& fileName);
  bool saved() const { return saved_; }
  void setSaved(bool saved);

  // The job as it was last opened or saved (or first shown), and whether the construction,
  // the header or the variants kept with it now differ from it.
  const Construction& storedConstruction() const { return storedConstruction_; }
  const JobHeader& storedHeader() const { return storedHeader_; }
  void markStored();
  bool modified() const;

  // The rating the panel shows: NRC (crASTM) or αw (crISO).
  criteria criterion() const { return state_.getCriterion(); }
  void setCriterion(criteria criterion);
  void toggleCriterion();

  // The reference curve while it is shown: the construction's reference values (a job file
  // keeps them with their switch). Setting it changes no result.
  std::optional<spectrum> reference() const;
  void setReference(const std::optional<spectrum>& values);
  void setShowReference(bool show);
  // The values of the reference spectrum, shown or not.
  void setReferenceValues(const spectrum& values);
  // The normal-incidence curve beside the random-incidence one.
  void setShowAlphaNormal(bool show);
  // The comparison curve: a frozen copy of a random-incidence spectrum, while one is set.
  const std::optional<spectrum>& comparison() const { return comparison_; }
  void setComparison(const std::optional<spectrum>& values);

  // The variants as a job file keeps them.
  std::vector<KeptVariant> keptVariants() const;
  // The band on the absorption chart, until it is cleared (set to nothing).
  const std::optional<AbsorptionBand>& band() const { return band_; }
  void setBand(const std::optional<AbsorptionBand>& band);

  // Constructions kept with their results for comparison.
  VariantList& variants() { return variants_; }
  const VariantList& variants() const { return variants_; }

  // The results of the last completed evaluation (all zero before the first), and whether
  // they belong to the construction as it now is.
  const CalculationResults& results() const { return results_; }
  bool resultsCurrent() const { return resultsCurrent_; }
  // The inputs changed in a way the construction does not hold yet: the results no longer
  // describe them.
  void markStale();
  // Evaluates the construction. Raises DivisionByZero; the results then stay as they were.
  void evaluate();

 signals:
  void changed(orvik::Document::Changes what);

 private:
  void SetStale(Changes& what);

  IOrvikState& state_;
  Construction construction_;
  JobHeader header_;
  Construction storedConstruction_;
  JobHeader storedHeader_;
  std::vector<KeptVariant> storedVariants_;
  QString fileName_;
  bool saved_ = false;
  std::optional<spectrum> comparison_;
  std::optional<AbsorptionBand> band_;
  CalculationResults results_;
  bool resultsCurrent_ = false;
  VariantList variants_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Document::Changes)

}  // namespace orvik
