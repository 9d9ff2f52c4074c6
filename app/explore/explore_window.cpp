// The Explore window.
#include "app/explore/explore_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/explore/explore_runs.h"
#include "app/explore/probability_bars.h"
#include "app/explore/sweep_plot.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/explore_texts.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "model/atomic_file.h"
#include "model/named_inputs.h"
#include "model/parameters.h"
#include "output/design_formats.h"
#include "ui_explore_window.h"

namespace orvik {
namespace {

// Points handed back at a time: whole rows of a map, a few hundred points, so that the map
// grows row by row without a delivery for each point.
std::size_t PageSizeFor(const SweepGrid& grid) {
  if (grid.axes.size() < 2) return 8;
  // The row length is the second axis's step count; with 30 steps, 256 / 30 gives 8 rows, 240
  // points a page; a row longer than 256 points still goes out whole, one row a page.
  const auto row = static_cast<std::size_t>(grid.axes[1].count);
  return row * std::max<std::size_t>(1, 256 / row);
}

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

// Two runners, one for the map and one for tolerances, so a tolerance run neither replaces nor
// cancels a sweep in progress; both are children of the window, and each waits for its task when
// destroyed.
ExploreWindow::ExploreWindow(const CommandContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      ui_(std::make_unique<Ui::TfmExplore>()),
      runs_(new ExploreRuns(this)),
      toleranceRuns_(new ExploreRuns(this)) {
  ui_->setupUi(this);
  resize(960, 720);

  // The map.
  connect(ui_->BtnExploreCompute, &QPushButton::clicked, this, &ExploreWindow::compute);
  connect(ui_->BtnExploreCancel, &QPushButton::clicked, this, &ExploreWindow::cancel);
  // activated fires only on a user's choice, not when the lists are refilled in code, so a refill
  // never resets the typed ranges; FillInputChoices calls InputChosen itself where it must.
  connect(ui_->CbExploreInput1, &QComboBox::activated, this, [this] { InputChosen(0); });
  connect(ui_->CbExploreInput2, &QComboBox::activated, this, [this] { InputChosen(1); });
  // The index is cast straight to PlotMeasure, so it relies on the order FillMeasures adds the
  // items; ApplyTexts follows so the plot's caption names the new measure.
  connect(ui_->CbExploreShow, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) plot()->setMeasure(static_cast<PlotMeasure>(index));
    ApplyTexts();
  });
  connect(plot(), &SweepPlot::pointHovered, this, &ExploreWindow::ShowPoint);
  connect(plot(), &SweepPlot::pointClicked, this, &ExploreWindow::applyPoint);
  connect(runs_, &ExploreRuns::sweepPage, this,
          [this](std::size_t first, const std::vector<PointRatings>& points) {
            // Each page is drawn as it arrives; the progress bar counts points computed, not
            // pages.
            plot()->addPoints(first, points);
            const auto done = static_cast<int>(plot()->computedCount());
            ui_->ProgressExplore->setValue(done);
            const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
            ui_->LbExploreStatus->setText(Utf8(w.pointsDone).arg(done).arg(plot()->pointCount()));
          });
  // The status tells how far a cancelled run got or how long a full run took; a target chosen
  // earlier is searched again among the finished points.
  connect(runs_, &ExploreRuns::sweepFinished, this, [this](bool cancelled, double seconds) {
    ShowRunning(false);
    const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
    const auto done = static_cast<qulonglong>(plot()->computedCount());
    ui_->LbExploreStatus->setText(
        cancelled ? Utf8(w.cancelledAt).arg(done).arg(plot()->pointCount())
                  : Utf8(w.pointsTime).arg(done).arg(numbers::Fixed(seconds, 2)));
    if (target_) markThinnest(*target_);
    emit sweepFinished();
  });

  // The thinnest construction for a target.
  auto* targets = new QMenu(ui_->BtnExploreThinnest);
  targets->setObjectName(QStringLiteral("ThinnestMenu"));
  // Each class target carries its letter with αw 0; the object name ends in the letter, which
  // ApplyTexts reads back to caption the item.
  for (char c : {'A', 'B', 'C', 'D', 'E'}) {
    QAction* a = targets->addAction(QString(QChar::fromLatin1(c)));
    a->setObjectName(QStringLiteral("miThinnest") + QChar::fromLatin1(c));
    connect(a, &QAction::triggered, this, [this, c] { markThinnest({c, 0}); });
  }
  targets->addSeparator();
  QAction* alphaW = targets->addAction(QStringLiteral("\u03b1w"));
  alphaW->setObjectName(QStringLiteral("miThinnestAlphaW"));
  // An αw target is a zero class with the value typed, 0.80 offered; a cancelled prompt does
  // nothing and text that does not parse is reported without changing the mark.
  connect(alphaW, &QAction::triggered, this, [this] {
    const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
    const std::optional<QString> answer = context_.dialogs.inputBox(
        this, Utf8(w.title), Utf8(w.alphaWPrompt), numbers::Fixed(0.8, 2));
    if (!answer) return;
    try {
      markThinnest({0, numbers::Parse(*answer)});
    } catch (const ConversionError&) {
      context_.dialogs.errorBox(this, i18n::Say(i18n::Message::NotANumber).arg(*answer));
    }
  });
  ui_->BtnExploreThinnest->setMenu(targets);
  connect(ui_->BtnExploreApply, &QPushButton::clicked, this, &ExploreWindow::applyThinnest);
  connect(ui_->BtnExploreExportCsv, &QPushButton::clicked, this, &ExploreWindow::exportCsv);
  connect(ui_->BtnExploreExportImage, &QPushButton::clicked, this, &ExploreWindow::exportImage);

  // Tolerances.
  QTableWidget* table = toleranceTable();
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  QTableWidget* spread = percentiles();
  // Nine rows: αw, NRC, SAA and the six octaves from 125 to 4000 Hz, in the order ShowSummary
  // fills and ApplyTexts labels them.
  spread->setRowCount(9);
  spread->setColumnCount(3);
  spread->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  spread->setMinimumWidth(260);
  connect(ui_->BtnToleranceAdd, &QPushButton::clicked, this, [this] {
    // A new row starts on the first input at ±10 %, uniform.
    if (!inputs_.empty()) AddToleranceRow(inputs_.front().name, 0.1, true, false);
  });
  connect(ui_->BtnToleranceRemove, &QPushButton::clicked, this, [this] {
    // Removes the selected row, or the last one when none is selected.
    const int row = toleranceTable()->currentRow();
    toleranceTable()->removeRow(row >= 0 ? row : toleranceTable()->rowCount() - 1);
  });
  connect(ui_->BtnToleranceRun, &QPushButton::clicked, this, &ExploreWindow::runTolerances);
  connect(ui_->BtnToleranceCancel, &QPushButton::clicked, toleranceRuns_, &ExploreRuns::cancel);
  connect(ui_->BtnToleranceClearBand, &QPushButton::clicked, this, &ExploreWindow::clearBand);
  // Hands the last summary's band to the document for the absorption chart; before any completed
  // run there is nothing to show.
  connect(ui_->BtnToleranceShowBand, &QPushButton::clicked, this, [this] {
    if (!summary_) return;
    const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
    context_.document.setBand(
        AbsorptionBand{summary_->bandLow, summary_->bandHigh, Utf8(w.bandCaption)});
  });
  connect(toleranceRuns_, &ExploreRuns::toleranceProgress, this,
          [this](int done) { ui_->ProgressTolerance->setValue(done); });
  connect(toleranceRuns_, &ExploreRuns::toleranceFinished, this,
          [this](const std::optional<ToleranceSummary>& summary) {
            // The buttons come back on a cancel too; only a completed run replaces summary_, and
            // its band is shown at once through the button, so a cancelled run leaves the previous
            // summary and band.
            ui_->BtnToleranceRun->setEnabled(true);
            ui_->BtnToleranceCancel->setEnabled(false);
            if (summary) {
              summary_ = summary;
              ui_->ProgressTolerance->setValue(ui_->ProgressTolerance->maximum());
              ShowSummary();
              ui_->BtnToleranceShowBand->click();
            }
            emit toleranceFinished();
          });
  ui_->BtnToleranceCancel->setEnabled(false);
  ShowRunning(false);
  ui_->BtnExploreApply->setEnabled(false);
  Refresh();
}

ExploreWindow::~ExploreWindow() = default;

SweepPlot* ExploreWindow::plot() const {
  return ui_->ExplorePlot;
}
ProbabilityBars* ExploreWindow::bars() const {
  return ui_->ToleranceBars;
}
QTableWidget* ExploreWindow::toleranceTable() const {
  return ui_->ExploreToleranceTable;
}
QTableWidget* ExploreWindow::percentiles() const {
  return ui_->TolerancePercentiles;
}
bool ExploreWindow::computing() const {
  return runs_->running();
}

// ---- inputs and texts ----------------------------------------------------------------------

void ExploreWindow::Refresh() {
  // The inputs are rebuilt from the document's construction in the current language, then the
  // lists, the measures and all texts follow them.
  inputs_ = ExploreInputsOf(context_.document.construction(), context_.app.state.getLanguage());
  FillInputChoices();
  FillMeasures();
  ApplyTexts();
  if (toleranceTable()->rowCount() == 0 && !inputs_.empty()) {
    // The wool's flow resistivity ±20 % to start from, where the construction has one.
    const auto flow = std::find_if(inputs_.begin(), inputs_.end(), [](const ExploreInput& i) {
      return i.unit == UnitKind::FlowResistivity;
    });
    // 0.2 with `relative` set is ±20 %, uniform; without a flow resistivity the first input is
    // used.
    AddToleranceRow((flow != inputs_.end() ? *flow : inputs_.front()).name, 0.2, true, false);
  }
}

void ExploreWindow::FillInputChoices() {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  QComboBox* boxes[] = {ui_->CbExploreInput1, ui_->CbExploreInput2};
  for (int axis = 0; axis < 2; ++axis) {
    QComboBox* box = boxes[axis];
    // The choice is remembered by its machine name in the item data, so it survives the refill and
    // a change of language.
    const QString chosen = box->currentData().toString();
    const bool first = box->count() == 0;
    box->blockSignals(true);
    box->clear();
    // The second list starts with a "no input" item whose data is empty, which UpdateSecondRow and
    // compute take for a one-axis map.
    if (axis == 1) box->addItem(Utf8(w.noInput), QString());
    for (const ExploreInput& input : inputs_) {
      box->addItem(input.label, QString::fromStdString(input.name));
    }
    int index = box->findData(chosen);
    if (index < 0) {
      // A first map of the first two inputs: the thickness and flow resistivity of the layer.
      index = axis == 0 ? 0 : (inputs_.size() > 1 ? 2 : 0);
    }
    box->setCurrentIndex(index);
    box->blockSignals(false);
    // The range fields are reset only when the earlier choice is gone or on the first fill, so
    // typed ranges outlive a refresh.
    if (index != box->findData(chosen) || first) InputChosen(axis);
  }
  // The tolerance rows follow the inputs the construction now has.
  for (int row = 0; row < toleranceTable()->rowCount(); ++row) {
    QComboBox* box = ToleranceCombo(row, 0);
    const QString chosen = box->currentData().toString();
    box->blockSignals(true);
    box->clear();
    for (const ExploreInput& input : inputs_) {
      box->addItem(input.label, QString::fromStdString(input.name));
    }
    // A row whose input the construction no longer has falls back to the first input, as findData
    // gives -1.
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
    box->blockSignals(false);
  }
  UpdateSecondRow();
}

void ExploreWindow::FillMeasures() {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  QComboBox* box = ui_->CbExploreShow;
  // The chosen measure survives the relabelling; an empty list gives -1, taken as 0.
  const int chosen = std::max(0, box->currentIndex());
  box->blockSignals(true);
  box->clear();
  box->addItem(Utf8(w.alphaWAndClass));
  box->addItem(QStringLiteral("NRC"));
  box->addItem(QStringLiteral("SAA"));
  // The order of these items must match PlotMeasure, which the Show list's handler casts the index
  // to.
  for (int hz : {125, 250, 500, 1000, 2000, 4000}) box->addItem(Utf8(w.alphaAt).arg(hz));
  box->setCurrentIndex(chosen);
  box->blockSignals(false);
}

void ExploreWindow::InputChosen(int axis) {
  QComboBox* box = axis == 0 ? ui_->CbExploreInput1 : ui_->CbExploreInput2;
  QLineEdit* from = axis == 0 ? ui_->EdExploreFrom1 : ui_->EdExploreFrom2;
  QLineEdit* to = axis == 0 ? ui_->EdExploreTo1 : ui_->EdExploreTo2;
  QLabel* unit = axis == 0 ? ui_->LbExploreUnit1 : ui_->LbExploreUnit2;
  QCheckBox* log = axis == 0 ? ui_->CbExploreLog1 : ui_->CbExploreLog2;
  // Fills the range from StartRangeFor in shown units: a flow resistivity of 9000 in SI gives 3000
  // to 30000, logarithmic; an unknown name leaves the fields as they were.
  if (const ExploreInput* input = InputNamed(box->currentData().toString().toStdString())) {
    const ConversionState& c = context_.app.conversion;
    const StartRange range = StartRangeFor(input->unit, input->value);
    from->setText(numbers::General(ToShown(input->unit, range.from, c), 4));
    to->setText(numbers::General(ToShown(input->unit, range.to, c), 4));
    unit->setText(UnitLabel(input->unit, c));
    log->setChecked(range.logarithmic);
  }
  UpdateSecondRow();
}

void ExploreWindow::UpdateSecondRow() {
  // The second row's fields are usable only while the second list names an input.
  const bool used = !ui_->CbExploreInput2->currentData().toString().isEmpty();
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_->EdExploreFrom2, ui_->EdExploreTo2, ui_->SpExploreSteps2, ui_->CbExploreLog2,
           ui_->LbExploreFrom2, ui_->LbExploreTo2, ui_->LbExploreSteps2, ui_->LbExploreUnit2}) {
    w->setEnabled(used);
  }
}

void ExploreWindow::ApplyTexts() {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  setWindowTitle(Utf8(w.title));
  ui_->ExploreTabs->setTabText(0, Utf8(w.mapPage));
  ui_->ExploreTabs->setTabText(1, Utf8(w.tolerancePage));
  ui_->LbExploreInput1->setText(Utf8(w.firstInput));
  ui_->LbExploreInput2->setText(Utf8(w.secondInput));
  for (QLabel* l : {ui_->LbExploreFrom1, ui_->LbExploreFrom2}) l->setText(Utf8(w.from));
  for (QLabel* l : {ui_->LbExploreTo1, ui_->LbExploreTo2}) l->setText(Utf8(w.to));
  for (QLabel* l : {ui_->LbExploreSteps1, ui_->LbExploreSteps2}) l->setText(Utf8(w.steps));
  for (QCheckBox* b : {ui_->CbExploreLog1, ui_->CbExploreLog2}) b->setText(Utf8(w.logarithmic));
  ui_->LbExploreShow->setText(Utf8(w.show));
  ui_->BtnExploreCompute->setText(Utf8(w.compute));
  ui_->BtnExploreCancel->setText(Utf8(w.cancel));
  ui_->BtnExploreThinnest->setText(Utf8(w.thinnest));
  // The αw item is told by its object name's suffix; class items take the last letter of their
  // object name.
  for (QAction* a : ui_->BtnExploreThinnest->menu()->actions()) {
    if (a->isSeparator()) continue;
    const QString name = a->objectName();
    a->setText(name.endsWith(QStringLiteral("AlphaW")) ? Utf8(w.alphaWTarget)
                                                       : Utf8(w.classTarget).arg(name.right(1)));
  }
  ui_->BtnExploreApply->setText(Utf8(w.apply));
  ui_->BtnExploreExportCsv->setText(Utf8(w.exportCsv));
  ui_->BtnExploreExportImage->setText(Utf8(w.exportImage));
  if (ui_->CbExploreInput2->count() > 0) ui_->CbExploreInput2->setItemText(0, Utf8(w.noInput));
  for (QComboBox* box : {ui_->CbExploreInput1, ui_->CbExploreInput2}) {
    box->setAccessibleName(box == ui_->CbExploreInput1 ? Utf8(w.firstInput) : Utf8(w.secondInput));
  }

  const int measure = std::max(0, ui_->CbExploreShow->currentIndex());
  QString measureName = ui_->CbExploreShow->itemText(measure);
  // The first measure is captioned αw alone on the plot; its class appears through the legend
  // texts.
  if (measure == 0) measureName = QStringLiteral("\u03b1w");
  QString marked;
  // The mark's caption is set only while a target is chosen and a point is marked, else it is
  // empty.
  if (target_ && plot()->marked()) {
    marked = Utf8(w.thinnestMark).arg(TargetText(*target_));
  }
  plot()->setTexts(
      {measureName, Utf8(w.legendClass), Utf8(w.notClassified), Utf8(w.current), marked});
  // The hover hint comes back only when the cursor is not over a point, so a shown point's text
  // stays.
  if (!plot()->pointAt(plot()->mapFromGlobal(QCursor::pos()))) {
    ui_->LbExplorePoint->setText(Utf8(w.hoverHint));
  }

  ui_->LbToleranceSamples->setText(Utf8(w.samples));
  ui_->LbToleranceSeed->setText(Utf8(w.seed));
  ui_->BtnToleranceAdd->setText(Utf8(w.add));
  ui_->BtnToleranceRemove->setText(Utf8(w.remove));
  ui_->BtnToleranceRun->setText(Utf8(w.run));
  ui_->BtnToleranceCancel->setText(Utf8(w.cancel));
  ui_->BtnToleranceShowBand->setText(Utf8(w.showBand));
  ui_->BtnToleranceClearBand->setText(Utf8(w.clearBand));
  toleranceTable()->setHorizontalHeaderLabels(
      {Utf8(w.input), Utf8(w.amount), Utf8(w.unit), Utf8(w.distribution)});
  for (int row = 0; row < toleranceTable()->rowCount(); ++row) {
    // Index 0 is uniform and 1 normal, which ReadTolerances relies on.
    QComboBox* distribution = ToleranceCombo(row, 3);
    distribution->setItemText(0, Utf8(w.uniform));
    distribution->setItemText(1, Utf8(w.normal));
  }
  percentiles()->setHorizontalHeaderLabels(
      {QStringLiteral("5 %"), QStringLiteral("50 %"), QStringLiteral("95 %")});
  percentiles()->setVerticalHeaderLabels(
      {QStringLiteral("\u03b1w"), QStringLiteral("NRC"), QStringLiteral("SAA"),
       QStringLiteral("125 Hz"), QStringLiteral("250 Hz"), QStringLiteral("500 Hz"),
       QStringLiteral("1000 Hz"), QStringLiteral("2000 Hz"), QStringLiteral("4000 Hz")});
  bars()->setTexts(Utf8(w.probability), Utf8(w.notClassified));
}

void ExploreWindow::showEvent(QShowEvent* event) {
  // Each show follows the construction as it was edited meanwhile.
  Refresh();
  QDialog::showEvent(event);
}

bool ExploreWindow::event(QEvent* event) {
  // The language may have been changed in the main window meanwhile.
  if (event->type() == QEvent::WindowActivate) ApplyTexts();
  return QDialog::event(event);
}

void ExploreWindow::closeEvent(QCloseEvent* event) {
  // Closing stops both runs; the window is only hidden and reopened by the Explore command.
  runs_->cancel();
  toleranceRuns_->cancel();
  QDialog::closeEvent(event);
}

const ExploreInput* ExploreWindow::InputNamed(const std::string& name) const {
  const auto input = std::find_if(inputs_.begin(), inputs_.end(),
                                  [&](const ExploreInput& i) { return i.name == name; });
  // Null for a name the construction no longer has.
  return input != inputs_.end() ? &*input : nullptr;
}

// ---- the map -------------------------------------------------------------------------------

void ExploreWindow::ShowRunning(bool running) {
  ui_->BtnExploreCompute->setEnabled(!running);
  ui_->BtnExploreCancel->setEnabled(running);
}

void ExploreWindow::compute() {
  // The inputs as typed, read into the document; a field that is not a number stops here.
  if (!context_.calculate()) return;
  // After the edits are read in, inputs_ must describe the construction the sweep will vary.
  Refresh();
  const ConversionState& c = context_.app.conversion;
  struct Row {
    QComboBox* input;
    QLineEdit* from;
    QLineEdit* to;
    QSpinBox* steps;
    QCheckBox* log;
  };
  const Row rows[] = {{ui_->CbExploreInput1, ui_->EdExploreFrom1, ui_->EdExploreTo1,
                       ui_->SpExploreSteps1, ui_->CbExploreLog1},
                      {ui_->CbExploreInput2, ui_->EdExploreFrom2, ui_->EdExploreTo2,
                       ui_->SpExploreSteps2, ui_->CbExploreLog2}};
  SweepGrid grid;
  std::vector<SweepPlot::Axis> axes;
  for (const Row& row : rows) {
    const std::string name = row.input->currentData().toString().toStdString();
    // An empty name is the second list's "no input": that axis is left out and the map has one
    // axis.
    if (name.empty()) continue;
    const ExploreInput* input = InputNamed(name);
    if (!input) continue;
    SweepAxis axis{name, 0, 0, row.steps->value(), row.log->isChecked()};
    // Both ends go from shown units to SI; the first field that fails stops the whole compute with
    // the focus on it, and nothing starts.
    for (auto [edit, value] : {std::pair{row.from, &axis.from}, std::pair{row.to, &axis.to}}) {
      try {
        *value = ToSI(input->unit, numbers::Parse(edit->text()), c);
      } catch (const ConversionError&) {
        context_.dialogs.errorBox(this, i18n::Say(i18n::Message::NotANumber).arg(edit->text()));
        edit->setFocus();
        return;
      }
      // No input of a construction is negative; said here in the user's words and units.
      if (*value < 0) {
        context_.dialogs.errorBox(
            this,
            i18n::Say(i18n::Message::FieldNegative).arg(input->label, edit->text().trimmed()));
        edit->setFocus();
        return;
      }
    }
    grid.axes.push_back(axis);
    // The plot gets the axis, its caption as "label (unit)" and the shown value of one SI unit of
    // that input.
    axes.push_back(
        {axis, input->label + QStringLiteral(" (") + UnitLabel(input->unit, c) + QLatin1Char(')'),
         ToShown(input->unit, 1, c)});
  }
  base_ = context_.document.construction();
  // A problem is shown as CheckSweep words it; nothing starts and the last map stays.
  if (std::optional<std::string> problem = CheckSweep(base_, grid)) {
    context_.dialogs.errorBox(this, QString::fromStdString(*problem));
    return;
  }
  grid_ = grid;
  plot()->setGrid(axes);
  std::array<double, 2> current{};
  // The construction's own values place it on the map; a name with no value is put at 0.
  for (std::size_t k = 0; k < grid_.axes.size(); ++k) {
    current[k] = NamedValue(base_, grid_.axes[k].name).value_or(0);
  }
  plot()->setCurrent(current);
  // A new map drops the target, the mark and Apply, since they described the old points.
  target_.reset();
  ui_->LbExploreThinnest->clear();
  ui_->BtnExploreApply->setEnabled(false);
  ui_->ProgressExplore->setRange(0, static_cast<int>(grid_.PointCount()));
  ui_->ProgressExplore->setValue(0);
  ApplyTexts();
  ShowRunning(true);
  // Any sweep still running is replaced by this one.
  runs_->startSweep(base_, grid_, PageSizeFor(grid_));
}

void ExploreWindow::cancel() {
  runs_->cancel();
}

QString ExploreWindow::LengthText(double metres) const {
  const ConversionState& c = context_.app.conversion;
  return numbers::General(ToShown(UnitKind::Length, metres, c), 4) + QLatin1Char(' ') +
         UnitLabel(UnitKind::Length, c);
}

QString ExploreWindow::PointText(std::size_t index) const {
  // A point not computed yet gives no text.
  const PointRatings* p = plot()->point(index);
  if (!p) return {};
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  const ConversionState& c = context_.app.conversion;
  double values[kMaxSweepAxes];
  // The inputs' values are found again from the point's index in the grid.
  grid_.ValuesAt(index, values);
  QStringList parts;
  for (std::size_t k = 0; k < grid_.axes.size(); ++k) {
    const ExploreInput* input = InputNamed(grid_.axes[k].name);
    if (!input) continue;
    parts.append(input->label + QLatin1Char(' ') +
                 numbers::General(ToShown(input->unit, values[k], c), 4) + QLatin1Char(' ') +
                 UnitLabel(input->unit, c));
  }
  QString ratings = QStringLiteral("\u03b1w ") + numbers::Fixed(p->alphaW, 2);
  // The shape letters are added only when there are some.
  if (p->shape[0]) ratings += QStringLiteral(" (") + QString::fromLatin1(p->shape.data()) + ')';
  ratings += QStringLiteral(", ") +
             (p->absorptionClass == '-'
                  ? Utf8(w.notClassified)
                  : Utf8(w.classWord) + QLatin1Char(' ') + QChar::fromLatin1(p->absorptionClass));
  ratings += QStringLiteral(" \u00b7 NRC ") + numbers::Fixed(p->nrc, 2) +
             QStringLiteral(" \u00b7 SAA ") + numbers::Fixed(p->saa, 2) +
             QStringLiteral(" \u00b7 ") + Utf8(w.depth) + QLatin1Char(' ') + LengthText(p->depth);
  return parts.join(QStringLiteral(", ")) + QStringLiteral(": ") + ratings;
}

void ExploreWindow::ShowPoint(std::optional<std::size_t> point) {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  const QString text = point ? PointText(*point) : Utf8(w.hoverHint);
  ui_->LbExplorePoint->setText(text);
  // Off any point the tooltip is cleared.
  plot()->setToolTip(point ? text : QString());
}

void ExploreWindow::applyPoint(std::size_t point) {
  if (!plot()->point(point)) return;
  // Edits not yet read go into the document first, so that they are not lost.
  if (!context_.calculate()) return;
  Construction model = context_.document.construction();
  double values[kMaxSweepAxes];
  grid_.ValuesAt(point, values);
  for (std::size_t k = 0; k < grid_.axes.size(); ++k) {
    // Each axis value goes into a copy first; any failure stops before the document is touched, so
    // a point is never applied in part.
    if (std::optional<std::string> problem = SetNamedValue(model, grid_.axes[k].name, values[k])) {
      context_.dialogs.errorBox(this, QString::fromStdString(grid_.axes[k].name + ": " + *problem));
      return;
    }
  }
  context_.document.setConstruction(model);
  context_.calculate();
}

QString ExploreWindow::TargetText(const DesignTarget& target) const {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  // A nonzero class gives "Class B"; otherwise the αw bound, as "αw ≥ 0.80".
  if (target.absorptionClass) {
    return Utf8(w.classWord) + QLatin1Char(' ') + QChar::fromLatin1(target.absorptionClass);
  }
  return QStringLiteral("\u03b1w \u2265 ") + numbers::Fixed(target.alphaW, 2);
}

bool ExploreWindow::markThinnest(const DesignTarget& target) {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  // The target is kept even when no point reaches it, so the end of a later sweep searches again.
  target_ = target;
  const std::optional<std::size_t> thinnest = ThinnestReaching(plot()->points(), target);
  plot()->setMarked(thinnest);
  // Apply works only while a point is marked.
  ui_->BtnExploreApply->setEnabled(thinnest.has_value());
  if (!thinnest) {
    ui_->LbExploreThinnest->setText(Utf8(w.noneReaches).arg(TargetText(target)));
    // ApplyTexts puts the mark's caption on the plot, or clears it.
    ApplyTexts();
    return false;
  }
  ui_->LbExploreThinnest->setText(Utf8(w.thinnestFound)
                                      .arg(TargetText(target))
                                      .arg(LengthText(plot()->points()[*thinnest].depth)));
  ui_->LbExploreThinnest->setToolTip(PointText(*thinnest));
  ApplyTexts();
  return true;
}

void ExploreWindow::applyThinnest() {
  if (const std::optional<std::size_t> marked = plot()->marked()) applyPoint(*marked);
}

bool ExploreWindow::exportCsv() {
  // With nothing computed no dialog opens and false is returned.
  if (plot()->computedCount() == 0) return false;
  const std::optional<QString> file = context_.dialogs.saveFileName(
      this, QStringLiteral("CSV files (*.csv)"), QStringLiteral("design-map.csv"));
  if (!file) return false;
  // The CSV dialect is chosen from the decimal separator of the numbers shown.
  const CsvDialect dialect = CsvDialectFor(numbers::DecimalSeparator().toStdString());
  const std::vector<std::string> names = grid_.Names();
  std::string text;
  AppendSweepCsvHeader(text, dialect, names);
  // Every grid point is visited and those not computed are skipped, so a cancelled map exports
  // what it has.
  for (std::size_t i = 0; i < plot()->pointCount(); ++i) {
    const PointRatings* p = plot()->point(i);
    if (!p) continue;
    double values[kMaxSweepAxes];
    grid_.ValuesAt(i, values);
    AppendSweepCsvRow(text, dialect, {values, names.size()}, *p);
  }
  try {
    // A write failure is shown with its own message and false returned.
    WriteFileReplacing(file->toStdString(), text);
  } catch (const FileWriteError& e) {
    context_.dialogs.errorBox(this, QString::fromStdString(e.what()));
    return false;
  }
  return true;
}

bool ExploreWindow::exportImage() {
  if (plot()->computedCount() == 0) return false;
  const std::optional<QString> file =
      context_.dialogs.saveFileName(this, QStringLiteral("PNG images (*.png);;SVG images (*.svg)"),
                                    QStringLiteral("design-map.png"));
  if (!file) return false;
  // The image is at least 720 × 480, larger when the plot is.
  const QSize size = plot()->size().expandedTo(QSize(720, 480));
  bool written = false;
  // An .svg suffix in any case makes a vector file; any other name gets a PNG.
  if (QFileInfo(*file).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
    QSvgGenerator svg;
    svg.setFileName(*file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(windowTitle());
    QPainter painter;
    written = painter.begin(&svg);
    if (written) {
      plot()->render(painter, QRectF(QPointF(0, 0), size));
      written = painter.end();
    }
  } else {
    // The raster has twice the pixels with a device pixel ratio of 2: 720 × 480 gives 1440 × 960
    // pixels.
    QImage image(size * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    plot()->render(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    written = image.save(*file);
  }
  if (!written) {
    context_.dialogs.errorBox(this, QStringLiteral("%1 could not be written.").arg(*file));
  }
  return written;
}

// ---- tolerances ----------------------------------------------------------------------------

QComboBox* ExploreWindow::ToleranceCombo(int row, int column) const {
  // Null when the cell holds another widget; columns 0, 2 and 3 hold lists, column 1 the amount's
  // edit.
  return qobject_cast<QComboBox*>(toleranceTable()->cellWidget(row, column));
}

void ExploreWindow::AddToleranceRow(const std::string& name, double amount, bool relative,
                                    bool normal) {
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  QTableWidget* table = toleranceTable();
  const int row = table->rowCount();
  table->insertRow(row);
  auto* input = new QComboBox;
  for (const ExploreInput& i : inputs_) input->addItem(i.label, QString::fromStdString(i.name));
  // An unknown name falls back to the first input.
  input->setCurrentIndex(std::max(0, input->findData(QString::fromStdString(name))));
  input->setAccessibleName(Utf8(w.input));
  auto* value = new QLineEdit;
  value->setAccessibleName(Utf8(w.amount));
  auto* unit = new QComboBox;
  unit->setAccessibleName(Utf8(w.unit));
  auto* distribution = new QComboBox;
  distribution->addItems({Utf8(w.uniform), Utf8(w.normal)});
  distribution->setCurrentIndex(normal ? 1 : 0);
  distribution->setAccessibleName(Utf8(w.distribution));
  table->setCellWidget(row, 0, input);
  table->setCellWidget(row, 1, value);
  table->setCellWidget(row, 2, unit);
  table->setCellWidget(row, 3, distribution);
  // The unit offered besides per cent is the input's own.
  const auto units = [this, input, unit, value](bool keepRelative, double shown) {
    const ExploreInput* i = InputNamed(input->currentData().toString().toStdString());
    unit->clear();
    unit->addItem(QStringLiteral("%"));
    if (i) unit->addItem(UnitLabel(i->unit, context_.app.conversion));
    unit->setCurrentIndex(keepRelative ? 0 : 1);
    value->setText(numbers::General(shown, 4));
  };
  const ExploreInput* kind = InputNamed(name);
  // A relative amount is a fraction shown in per cent, 0.2 as 20; an absolute one is converted
  // from SI to the shown unit.
  units(relative, relative
                      ? amount * 100
                      : (kind ? ToShown(kind->unit, amount, context_.app.conversion) : amount));
  // A new input resets the row to 10 %, since an amount in the old input's unit would not fit it.
  connect(input, &QComboBox::activated, this, [units] { units(true, 10); });
}

std::optional<std::vector<ToleranceRange>> ExploreWindow::ReadTolerances() {
  std::vector<ToleranceRange> ranges;
  QTableWidget* table = toleranceTable();
  for (int row = 0; row < table->rowCount(); ++row) {
    ToleranceRange range;
    range.name = ToleranceCombo(row, 0)->currentData().toString().toStdString();
    // Unit index 0 is per cent, a relative amount; 1 is the input's own unit.
    range.relative = ToleranceCombo(row, 2)->currentIndex() == 0;
    range.normal = ToleranceCombo(row, 3)->currentIndex() == 1;
    auto* edit = qobject_cast<QLineEdit*>(table->cellWidget(row, 1));
    double shown = 0;
    try {
      shown = numbers::Parse(edit->text());
    } catch (const ConversionError&) {
      context_.dialogs.errorBox(this, i18n::Say(i18n::Message::NotANumber).arg(edit->text()));
      edit->setFocus();
      // The first amount that does not parse stops the whole read with the focus on it.
      return std::nullopt;
    }
    if (range.relative) {
      // Per cent back to a fraction, 20 as 0.2; an absolute amount goes back to SI.
      range.amount = shown / 100;
    } else if (const ExploreInput* input = InputNamed(range.name)) {
      range.amount = ToSI(input->unit, shown, context_.app.conversion);
    }
    ranges.push_back(range);
  }
  return ranges;
}

void ExploreWindow::runTolerances() {
  // Edits go into the document first, and Refresh makes the rows follow the construction now held.
  if (!context_.calculate()) return;
  Refresh();
  const std::optional<std::vector<ToleranceRange>> ranges = ReadTolerances();
  if (!ranges) return;
  const Construction base = context_.document.construction();
  ToleranceOptions options;
  options.samples = ui_->SpToleranceSamples->value();
  options.seed = static_cast<std::uint64_t>(ui_->SpToleranceSeed->value());
  // A problem is shown as CheckTolerances words it, and nothing runs.
  if (std::optional<std::string> problem = CheckTolerances(base, *ranges, options.samples)) {
    context_.dialogs.errorBox(this, QString::fromStdString(*problem));
    return;
  }
  // The bar's range is the sample count, which the run's progress counts up to.
  ui_->ProgressTolerance->setRange(0, options.samples);
  ui_->ProgressTolerance->setValue(0);
  ui_->BtnToleranceRun->setEnabled(false);
  ui_->BtnToleranceCancel->setEnabled(true);
  toleranceRuns_->startTolerances(base, *ranges, options);
}

void ExploreWindow::ShowSummary() {
  if (!summary_) return;
  bars()->setProbabilities(summary_->classProbability);
  // The row order matches the labels ApplyTexts gives the percentile table.
  const Spread rows[] = {summary_->alphaW,     summary_->nrc,        summary_->saa,
                         summary_->octaves[0], summary_->octaves[1], summary_->octaves[2],
                         summary_->octaves[3], summary_->octaves[4], summary_->octaves[5]};
  for (int r = 0; r < 9; ++r) {
    const double values[] = {rows[r].p5, rows[r].p50, rows[r].p95};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(numbers::Fixed(values[c], 2));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      percentiles()->setItem(r, c, item);
    }
  }
  const i18n::ExploreWords& w = i18n::ExploreWordsOf(context_.app.state.getLanguage());
  ui_->LbToleranceStatus->setText(
      Utf8(w.samplesDone).arg(summary_->samples).arg(summary_->samples + summary_->stopped));
}

void ExploreWindow::clearBand() {
  // Clearing sets the document's band to nothing.
  context_.document.setBand(std::nullopt);
}

}  // namespace orvik
