// TfmExplore, the Explore window: design maps and tolerances of the construction being
// edited. The Design map page sweeps one or two of its inputs over ranges given in the user's
// units and draws the chosen rating as the rows arrive (computed in the background; a
// progress bar and Cancel), tells the values of the point under the pointer, puts a clicked
// point's values into the inputs and calculates, marks the thinnest point that reaches a
// class or an αw and applies it, and exports the map as CSV, PNG or SVG. The Tolerances page
// varies inputs around their values and shows the probability of each class, the spread of
// the ratings, and the 5–95 % band of the random-incidence absorption on the main window's
// absorption chart until it is cleared.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "app/commands/command_context.h"
#include "app/explore/explore_inputs.h"
#include "driver/sweep.h"
#include "driver/tolerance_run.h"
#include "model/construction.h"

class QComboBox;
class QTableWidget;

namespace Ui {
class TfmExplore;
}

namespace orvik {

class ExploreRuns;
class SweepPlot;
class ProbabilityBars;

class ExploreWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ExploreWindow(const CommandContext& context, QWidget* parent = nullptr);
  ~ExploreWindow() override;

  // The inputs of the document's construction, the choices kept where they still apply,
  // and the texts in the user's language and units.
  void Refresh();

  // The steps of the user, as the buttons and the map run them.
  void compute();
  void cancel();
  // Puts a computed point's values into the document's construction and calculates.
  void applyPoint(std::size_t point);
  // Marks the thinnest point that reaches the target; false when none does (said beside
  // the button).
  bool markThinnest(const DesignTarget& target);
  void applyThinnest();
  bool exportCsv();
  bool exportImage();
  void runTolerances();
  void clearBand();

  SweepPlot* plot() const;
  ProbabilityBars* bars() const;
  QTableWidget* toleranceTable() const;
  QTableWidget* percentiles() const;
  bool computing() const;
  // The last tolerance outcome, while one is shown.
  const std::optional<ToleranceSummary>& toleranceSummary() const { return summary_; }

 signals:
  void sweepFinished();
  void toleranceFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyTexts();
  void FillInputChoices();
  void InputChosen(int axis);
  void UpdateSecondRow();
  void ShowPoint(std::optional<std::size_t> point);
  void ShowRunning(bool running);
  QString PointText(std::size_t point) const;
  QString TargetText(const DesignTarget& target) const;
  QString LengthText(double metres) const;
  // An input of the construction by its machine name, with its unit (which for an element of
  // a Layers construction only the construction knows); nothing when it has no such input.
  const ExploreInput* InputNamed(const std::string& name) const;
  void AddToleranceRow(const std::string& name, double amount, bool relative, bool normal);
  QComboBox* ToleranceCombo(int row, int column) const;
  void ShowSummary();
  void FillMeasures();
  std::optional<std::vector<ToleranceRange>> ReadTolerances();

  CommandContext context_;
  std::unique_ptr<Ui::TfmExplore> ui_;
  ExploreRuns* runs_ = nullptr;           // the map's
  ExploreRuns* toleranceRuns_ = nullptr;  // the tolerances'
  std::vector<ExploreInput> inputs_;
  // The map computed or being computed: its construction and grid.
  Construction base_;
  SweepGrid grid_;
  std::optional<DesignTarget> target_;
  std::optional<ToleranceSummary> summary_;
};

}  // namespace orvik
