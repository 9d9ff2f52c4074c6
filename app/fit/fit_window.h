// TFitWindow: the fit of a construction's unknown inputs to a measured spectrum. The user
// chooses the measured source (the job's reference curve, or a file), the free inputs with
// their ranges in the unit system's units, and fits; the fit runs in the background with
// its progress shown and can be cancelled. The measured, starting and fitted curves are drawn
// on an absorption chart beside the fitted values, their 95 % intervals (or that the data do
// not determine them), the RMS difference before and after, αw with class measured and
// fitted, and the residuals band by band. The window changes no document: Apply and Keep as
// variant hand the fitted construction to the command that opened it.
#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "driver/fit.h"
#include "model/construction.h"
#include "model/measurement.h"
#include "model/orvik_types.h"
#include "model/units.h"

class QThread;

namespace Ui {
class TFitWindow;
}

namespace orvik {

class AbsorptionChart;
class UserDialogs;

class TFitWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TFitWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
  ~TFitWindow() override;

  // A new session for a construction: its inputs with their default ranges, shown in the
  // units of `conversion`; the reference curve shown with it (nothing when none is) as the
  // measured source when it has values; no result. Texts made at run time are in `language`.
  void setJob(const Construction& model, const std::optional<spectrum>& reference,
              const ConversionState& conversion, Language language);

  // Starts the fit of the checked inputs, as the Fit button does; false (and the user told
  // why) when the choices are refused.
  bool startFit();
  // Stops a running fit; it ends as cancelled.
  void cancelFit();
  bool running() const { return thread_ != nullptr; }
  // The last fit that ran to its end in this session.
  const std::optional<FitResult>& result() const { return result_; }
  // The chart of the measured, starting and fitted curves.
  AbsorptionChart* chart() const { return chart_; }

 signals:
  // Apply: the fitted construction is to become the document's.
  void applyRequested(const orvik::Construction& fitted);
  // Keep as variant, with the fitted construction's results.
  void keepRequested(const orvik::Construction& fitted, const orvik::CalculationResults& results);
  // A running fit reports its evaluations so far.
  void progressed(int evaluations);
  // A fit ended, to its end or cancelled.
  void fitEnded();

 protected:
  // Closing cancels a running fit first.
  void reject() override;
  // The window keeps to the screen.
  void showEvent(QShowEvent* event) override;

 private:
  struct InputRow;
  void FillInputs();
  void ChooseFile();
  void ShowMeasured();
  // The measured spectrum of the chosen source, or nothing.
  const std::optional<MeasuredSpectrum>& Measured() const;
  // The checked inputs with their ranges in SI units; nothing when a range is not two
  // numbers (said).
  std::optional<std::vector<FreeInput>> FreeInputs();
  void ShowProgress(int run, int evaluations, double bestRms);
  void Finish(int run, const std::shared_ptr<std::optional<FitResult>>& outcome);
  void ShowResult();
  void ClearResult();
  void DrawCurves();
  void SetRunning(bool running);
  QString Words(const char* text) const;
  QString InputWords(const std::string& name) const;
  QString ValueText(UnitKind unit, double si) const;

  std::unique_ptr<Ui::TFitWindow> ui_;
  UserDialogs& dialogs_;
  AbsorptionChart* chart_ = nullptr;
  Construction job_;
  CalculationResults startResults_;
  ConversionState conversion_;
  Language language_ = Language::English;
  std::vector<InputRow> rows_;
  std::optional<MeasuredSpectrum> reference_;
  std::optional<MeasuredSpectrum> file_;
  QString fileName_;
  std::optional<FitResult> result_;
  QThread* thread_ = nullptr;
  std::atomic<bool> cancel_ = false;
  int run_ = 0;  // the session's fit whose reports count; older ones' are dropped
};

}  // namespace orvik
