// The right half of the main window: the rating panel (NRC or αw with its class), the
// octave table, and the page control with the absorption chart (with the variants' legend
// under it), the impedance chart, the spectral table, the job header page and the variants
// page. It shows what the document holds; what the user types in the Ref column and on the
// Header page is handed back to be stored.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "app/charts/charts.h"
#include "driver/calculation_results.h"

#include "model/job.h"
#include "model/orvik_types.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace orvik {

class AbsorptionChart;
class Document;
class ImpedanceChart;
class VariantLegend;
class VariantsPage;

class ResultsView : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsView(QWidget* parent = nullptr);

  // The curves drawn beside the random-incidence absorption.
  struct Curves {
    bool showNormal = false;
    std::optional<spectrum> comparison;
    std::optional<spectrum> reference;
    std::vector<AbsorptionChart::Overlay> variants;
    std::vector<ImpedanceChart::Overlay> variantImpedances;
    std::optional<AbsorptionChart::Band> band;
  };
  // Presentation of a completed calculation: octave table, rating panel, spectral table and
  // both charts, which are then shown.
  void Present(const CalculationResults& results, const Curves& curves);
  // The same for the document's results and curves.
  void Present(const Document& document);
  // The document's results while they are current, else the stale state.
  void ShowResults(const Document& document);
  // Stale results: the octave values and the ratings emptied, and where the charts were, a
  // line that says the results are out of date, until the next presentation.
  void MarkStale();
  // Whether the charts show results (false while they are out of date).
  bool showsResults() const;
  // The panel of the criterion, NRC (crASTM) or αw (crISO).
  void ShowRatingPanel(criteria criterion);

  // The Ref column of the spectral table, by band index of kScreenBands (the bands beyond
  // kFileBands have no rows; their texts are kept beside the table).
  QString refCell(int band) const;
  void setRefCell(int band, const QString& text);
  // Shows the construction's reference values in the Ref column when they are not the ones
  // it last showed (or when `replaced`), so that cells typed in and not yet read stay.
  void ShowReferenceValues(const spectrum& values, bool replaced);
  // The Ref column's values, 50 Hz to 10 kHz; the message of the first cell that is not a
  // number, when one is not.
  std::optional<QString> ReadReferenceColumn(spectrum& values) const;
  // Whether a cell of the Ref column holds another value than the one of `values` it shows.
  bool ReferenceColumnDiffers(const spectrum& values) const;

  // Header page.
  void ShowJobHeader(const JobHeader& job);
  void GetHeader(JobHeader& job) const;

  VariantsPage* variantsPage() const { return variantsPage_; }
  // The controls of the pages in the order the keyboard reaches them (those of a page not
  // shown are passed over).
  std::vector<QWidget*> focusOrder() const;
  VariantLegend* variantLegend() const { return variantLegend_; }

  AbsorptionChart* absorptionChart() const { return chart1_; }
  ImpedanceChart* impedanceChart() const { return chart2_; }
  QTableWidget* octaveTable() const { return octTable_; }
  QTableWidget* spectralTable() const { return thirdOctTable_; }
  QTabWidget* pages() const { return pages_; }

  static constexpr int kMaxNotes = 470;

 signals:
  void ratingClicked();
  void octaveTableClicked();
  void clearReferenceClicked();
  void copyAdmittanceClicked();
  void pasteClicked();
  // The user changed a field of the Header page.
  void headerEdited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStackedWidget* ChartPage(QWidget* chart, const char* noticeName);
  void ShowPanelsStale(bool stale);
  void BuildRatingPanels();
  void BuildOctaveTable();
  void BuildTablePage(QWidget* page);
  void BuildHeaderPage(QWidget* page);

  QFrame* panelAlpha_ = nullptr;
  QFrame* panelNRC_ = nullptr;
  QLabel* lbAw_ = nullptr;
  QLabel* label17_ = nullptr;
  QLabel* lbNRC_ = nullptr;
  QLabel* lbTableRatings_ = nullptr;
  QLabel* tableNotice_ = nullptr;
  QVBoxLayout* absorptionPage_ = nullptr;
  QTableWidget* octTable_ = nullptr;
  QTabWidget* pages_ = nullptr;
  AbsorptionChart* chart1_ = nullptr;
  ImpedanceChart* chart2_ = nullptr;
  std::vector<QStackedWidget*> chartPages_;
  QTableWidget* thirdOctTable_ = nullptr;
  std::array<QString, 3> refBeyondTable_;  // bands 25..27
  QLineEdit* edJobNo_ = nullptr;
  QLineEdit* edJobName_ = nullptr;
  QLineEdit* edInitials_ = nullptr;
  QPlainTextEdit* mmNotes_ = nullptr;
  VariantsPage* variantsPage_ = nullptr;
  VariantLegend* variantLegend_ = nullptr;
  // The reference values the Ref column last showed.
  std::optional<spectrum> shownReference_;
  bool showingHeader_ = false;
};

}  // namespace orvik
