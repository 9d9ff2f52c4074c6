// The fit window.
#include "app/fit/fit_window.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/charts/charts.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "driver/calculation.h"
#include "i18n/fit_texts.h"
#include "i18n/language.h"
#include "i18n/localised_texts.h"
#include "i18n/qt_numbers.h"
#include "model/named_inputs.h"
#include "model/parameters.h"
#include "ui_fit_window.h"

namespace orvik {

// An input of the construction as the table offers it.
struct TFitWindow::InputRow {
  // The machine name of the input. FreeInputs hands it to the fit, and the name cell shows it as
  // its tooltip.
  std::string name;
  UnitKind unit;
  // Shown in the value column through ValueText, in the units of the current conversion.
  double value;                       // SI
  // What WithDefaultRange gives for this input. A row without one starts with empty From and To
  // cells.
  std::optional<FreeInput> defaults;  // the range offered, when there is one
  // Kept as text so that FreeInputs can tell whether the user left a bound cell untouched.
  QString lowerText;                  // the range as shown
  QString upperText;
};

namespace {

// The column order of TblFitInputs. FillInputs writes by these indices and FreeInputs reads by
// them, so both depend on this order.
enum InputColumn { kInputName, kInputValue, kInputFrom, kInputTo, kInputUnit };

const QString kMeasuredFilter =
    QStringLiteral("Measured spectra (*.txt *.csv *.tsv);;All files (*)");

// The values of a spectrum the chart shows, 50 Hz to 10 kHz.
AbsorptionChart::Values ScreenValues(const spectrum& values) {
  // Value-initialised, so the array starts all zero. Each screen band is copied to the slot offset
  // by the first screen band; the first band in kScreenBands goes to element 0.
  AbsorptionChart::Values shown{};
  for (int band : kScreenBands) {
    shown[static_cast<size_t>(band - kScreenBands.first)] = values[static_cast<size_t>(band)];
  }
  return shown;
}

// By default a cell is only enabled: it can be neither selected nor edited.
QTableWidgetItem* Cell(const QString& text, Qt::ItemFlags flags = Qt::ItemIsEnabled) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(flags);
  return item;
}

// Read-only like Cell. FillInputs overrides the flags afterwards for the editable From and To
// cells.
QTableWidgetItem* NumberCell(const QString& text) {
  QTableWidgetItem* item = Cell(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

TFitWindow::TFitWindow(UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFitWindow>()), dialogs_(dialogs) {
  // Must run before anything below touches a member of ui_.
  ui_->setupUi(this);
  // The chart is made a child of the placeholder and added to its layout, so the placeholder owns
  // it.
  chart_ = new AbsorptionChart(ui_->FitChartPlace);
  chart_->setObjectName(QStringLiteral("ChartFit"));
  ui_->FitChartPlace->layout()->addWidget(chart_);
  i18n::SetAccessibleName(ui_->TblFitInputs, QStringLiteral("Free inputs"));
  i18n::SetAccessibleName(ui_->TblFitResults, QStringLiteral("Fitted inputs"));
  i18n::SetAccessibleName(ui_->TblFitBands,
                          QStringLiteral("Measured and fitted absorption by band"));
  i18n::SetAccessibleName(ui_->FitProgress, QStringLiteral("Progress of the fit"));
  // The words of an input take the room the numbers leave, on two lines where they need it;
  // the numbers are never cut.
  for (QTableWidget* table : {ui_->TblFitInputs, ui_->TblFitResults}) {
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column takes the width of its contents except column 0, the name, which takes what is
    // left.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setWordWrap(true);
  }
  // The band table's columns share its width equally.
  ui_->TblFitBands->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  ui_->TblFitBands->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // toggled fires both when this button becomes checked and when it becomes unchecked. Switching
  // to the file source therefore also refreshes the label and the chart.
  connect(ui_->RbFitReference, &QRadioButton::toggled, this, [this] {
    ShowMeasured();
    DrawCurves();
  });
  connect(ui_->BtnFitFile, &QPushButton::clicked, this, &TFitWindow::ChooseFile);
  connect(ui_->BtnFit, &QPushButton::clicked, this, &TFitWindow::startFit);
  connect(ui_->BtnFitCancel, &QPushButton::clicked, this, &TFitWindow::cancelFit);
  connect(ui_->BtnFitClose, &QPushButton::clicked, this, &TFitWindow::reject);
  // Disabled once emitted, so one result is applied only once. Only ShowResult turns it on again,
  // after the next fit.
  connect(ui_->BtnFitApply, &QPushButton::clicked, this, [this] {
    if (!result_) return;
    ui_->BtnFitApply->setEnabled(false);
    emit applyRequested(result_->fitted);
  });
  connect(ui_->BtnFitKeepVariant, &QPushButton::clicked, this, [this] {
    if (!result_) return;
    ui_->BtnFitKeepVariant->setEnabled(false);
    emit keepRequested(result_->fitted, result_->fittedResults);
  });
  // A starting size only; showEvent shrinks and moves the window to fit the screen.
  resize(1120, 720);
}

// The worker lambda captures this and reads cancel_. A running fit is therefore told to stop and
// waited for before the members go.
TFitWindow::~TFitWindow() {
  if (thread_) {
    cancel_ = true;
    thread_->wait();
    delete thread_;
  }
}

void TFitWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Room for the chart and the tables where the screen has it; within the screen where it
  // does not (large fonts, a small screen), as far as the layout lets the window shrink.
  const QScreen* screen = this->screen();
  // Without a screen the size and position are left as they are.
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  // The window manager's frame may not be known before the first showing; room for a title
  // bar is kept all the same.
  const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(8, 40));
  // Bounded by the free area, but never below minimumSizeHint, so the window can still be larger
  // than the screen. For example, with 1280 × 700 free and an 8 × 40 frame, 1120 × 720 becomes
  // 1120 × 660.
  const QSize fitting = size().boundedTo(free.size() - frame).expandedTo(minimumSizeHint());
  if (fitting != size()) resize(fitting);
  QRect placed = frameGeometry();
  // Centred over the parent's frame, or over the free area when there is no parent.
  placed.moveCenter(parentWidget() ? parentWidget()->frameGeometry().center() : free.center());
  // Clamped into the free area. When the window is wider than the free area, std::max wins and the
  // left edge stays visible.
  placed.moveLeft(std::max(free.left(), std::min(placed.left(), free.right() - placed.width())));
  placed.moveTop(std::max(free.top(), std::min(placed.top(), free.bottom() - placed.height())));
  move(placed.topLeft());
}

void TFitWindow::setJob(const Construction& model, const std::optional<spectrum>& reference,
                        const ConversionState& conversion, Language language) {
  job_ = model;
  conversion_ = conversion;
  language_ = language;
  // Emptied first, so that if Evaluate throws, the starting curve is drawn from empty results
  // instead of the previous job's.
  startResults_ = {};
  try {
    Evaluate(job_, startResults_);
  } catch (const DivisionByZero&) {
    // The curve is left out; the fit says what the search finds.
  }
  // The reference curve becomes a measured source only when it has at least one band.
  reference_.reset();
  if (reference) {
    const MeasuredSpectrum measured = MeasuredFromReference(*reference);
    if (measured.BandCount() > 0) reference_ = measured;
  }
  // The file source is selected when there is no reference. file_ and fileName_ are not reset
  // here, so a file chosen in an earlier session stays selectable.
  ui_->RbFitReference->setEnabled(reference_.has_value());
  (reference_ ? ui_->RbFitReference : ui_->RbFitFile)->setChecked(true);
  ui_->LbFitProgress->clear();
  FillInputs();
  // Dropping the previous result makes DrawCurves draw the new starting curve.
  ClearResult();
  ShowMeasured();
  DrawCurves();
}

void TFitWindow::FillInputs() {
  // rows_ is built in the same order as the table rows. FreeInputs looks up rows_ by table row
  // index.
  rows_.clear();
  for (const NamedInput& input : NamedInputs(job_)) {
    InputRow row{input.name, input.unit, input.value, std::nullopt, {}, {}};
    // The reason WithDefaultRange gives for having no range is discarded.
    std::string ignored;
    row.defaults = WithDefaultRange(job_, input.name, ignored);
    if (row.defaults) {
      row.lowerText = ValueText(input.unit, row.defaults->lower);
      row.upperText = ValueText(input.unit, row.defaults->upper);
    }
    rows_.push_back(std::move(row));
  }
  QTableWidget* table = ui_->TblFitInputs;
  table->clearContents();
  table->setRowCount(static_cast<int>(rows_.size()));
  // Of the cells in a row, only From and To can be edited. The name cell can only be checked.
  const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  for (int r = 0; r < table->rowCount(); ++r) {
    const InputRow& row = rows_[static_cast<size_t>(r)];
    QTableWidgetItem* name =
        Cell(InputWords(row.name), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Every input starts unchecked, so the user must check at least one before startFit accepts.
    name->setCheckState(Qt::Unchecked);
    name->setToolTip(QString::fromStdString(row.name));
    name->setData(Qt::UserRole, QString::fromStdString(row.name));
    table->setItem(r, kInputName, name);
    table->setItem(r, kInputValue, NumberCell(ValueText(row.unit, row.value)));
    QTableWidgetItem* from = NumberCell(row.lowerText);
    from->setFlags(editable);
    QTableWidgetItem* to = NumberCell(row.upperText);
    to->setFlags(editable);
    table->setItem(r, kInputFrom, from);
    table->setItem(r, kInputTo, to);
    table->setItem(r, kInputUnit, Cell(QString::fromStdString(UnitText(row.unit, conversion_))));
  }
}

void TFitWindow::ChooseFile() {
  // Cancelling the file dialog changes nothing.
  const std::optional<QString> file = dialogs_.openFileName(this, kMeasuredFilter);
  if (!file) return;
  std::string problem;
  std::optional<MeasuredSpectrum> measured = ReadMeasuredSpectrumFile(file->toStdString(), problem);
  // The file name and the reader's reason are shown. The previous file_ stays as the source.
  if (!measured) {
    dialogs_.errorBox(this,
                      QStringLiteral("\"%1\": %2").arg(*file, QString::fromStdString(problem)));
    return;
  }
  file_ = std::move(measured);
  fileName_ = QFileInfo(*file).fileName();
  // If the reference was checked, its toggled signal already refreshes the label and the chart.
  // The calls below repeat that for the new file in every case.
  ui_->RbFitFile->setChecked(true);
  ShowMeasured();
  DrawCurves();
}

const std::optional<MeasuredSpectrum>& TFitWindow::Measured() const {
  // Any state other than the reference button being checked selects the file source, which may be
  // empty.
  return ui_->RbFitReference->isChecked() ? reference_ : file_;
}

void TFitWindow::ShowMeasured() {
  const std::optional<MeasuredSpectrum>& measured = Measured();
  if (!measured) {
    ui_->LbFitMeasured->setText(Words(i18n::FitWordsOf(language_).noMeasured));
    return;
  }
  // The label gives the band count and the first and last band frequencies, to six significant
  // digits.
  const std::vector<int> bands = measured->Bands();
  QString text = Words(i18n::FitWordsOf(language_).bands)
                     .arg(bands.size())
                     .arg(numbers::General(ThirdOctaveFrequencies[bands.front()], 6),
                          numbers::General(ThirdOctaveFrequencies[bands.back()], 6));
  // The file name is prefixed only for the file source.
  if (ui_->RbFitFile->isChecked()) text = fileName_ + QStringLiteral(": ") + text;
  ui_->LbFitMeasured->setText(text);
}

std::optional<std::vector<FreeInput>> TFitWindow::FreeInputs() {
  std::vector<FreeInput> free;
  QTableWidget* table = ui_->TblFitInputs;
  for (int r = 0; r < table->rowCount(); ++r) {
    // Unchecked rows are skipped. Row r of the table is row r of rows_.
    if (table->item(r, kInputName)->checkState() != Qt::Checked) continue;
    const InputRow& row = rows_[static_cast<size_t>(r)];
    FreeInput input{row.name, 0, 0};
    // Each entry pairs a bound column with its shown text, its exact value and a reference to the
    // FreeInput field it fills. The loop therefore sets input.lower, then input.upper.
    const struct {
      int column;
      const QString& shown;
      double exact;
      double& bound;
    } ends[] = {{kInputFrom, row.lowerText, row.defaults ? row.defaults->lower : 0, input.lower},
                {kInputTo, row.upperText, row.defaults ? row.defaults->upper : 0, input.upper}};
    for (const auto& end : ends) {
      const QString text = table->item(r, end.column)->text().trimmed();
      // The range offered is searched exactly as it was computed, not as rounded for showing.
      if (row.defaults && text == end.shown) {
        end.bound = end.exact;
        continue;
      }
      try {
        // An edited bound is read in the shown unit and converted to SI. Only ConversionError is
        // caught here.
        end.bound = ToSI(row.unit, numbers::Parse(text), conversion_);
      } catch (const ConversionError&) {
        dialogs_.errorBox(
            this, Words(i18n::FitWordsOf(language_).badRange).arg(InputWords(row.name), text));
        table->setCurrentCell(r, end.column);
        return std::nullopt;
      }
    }
    free.push_back(input);
  }
  return free;
}

bool TFitWindow::startFit() {
  // Only one fit runs at a time.
  if (thread_) return false;
  const std::optional<MeasuredSpectrum>& measured = Measured();
  if (!measured) {
    dialogs_.errorBox(this, Words(i18n::FitWordsOf(language_).noMeasured));
    return false;
  }
  const std::optional<std::vector<FreeInput>> free = FreeInputs();
  if (!free) return false;
  if (free->empty()) {
    dialogs_.errorBox(this, Words(i18n::FitWordsOf(language_).noFreeInput));
    return false;
  }
  // FitRefusal's text gets its first letter capitalised and a final full stop before it is shown.
  if (std::optional<std::string> refused = FitRefusal(job_, *measured, *free)) {
    std::string text = *refused;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    dialogs_.errorBox(this, QString::fromStdString(text) + QLatin1Char('.'));
    return false;
  }

  // The old result is cleared before the run, so the tables and Apply/Keep never show it during a
  // new fit.
  ClearResult();
  // Reset because cancelFit or reject may have left it set from an earlier fit.
  cancel_ = false;
  // Tags this fit. ShowProgress and Finish compare their run with run_ and drop reports from any
  // fit that is no longer current.
  const int run = ++run_;
  // Written by the worker and read by Finish. It is shared so that it lives until both are done
  // with it.
  auto outcome = std::make_shared<std::optional<FitResult>>();
  thread_ =
      QThread::create([this, run, outcome, start = job_, spectrum = *measured, inputs = *free] {
        FitControl control;
        control.cancel = &cancel_;
        // Called on the worker thread. The queued invokeMethod, with this as context, runs
        // ShowProgress on the window's thread.
        control.progress = [this, run](int evaluations, double bestRms) {
          QMetaObject::invokeMethod(
              this, [this, run, evaluations, bestRms] { ShowProgress(run, evaluations, bestRms); },
              Qt::QueuedConnection);
        };
        // On an exception, outcome stays empty, and Finish reports the fit as cancelled.
        try {
          *outcome = Fit(start, spectrum, inputs, start.Specimen(), control);
        } catch (const std::exception&) {
          // Out of memory, or a refusal checked before: the fit ends without a result.
        }
      });
  // Connected before start so that finished cannot be missed. With this as context, Finish runs on
  // the window's thread.
  connect(thread_, &QThread::finished, this, [this, run, outcome] { Finish(run, outcome); });
  SetRunning(true);
  thread_->start();
  return true;
}

void TFitWindow::cancelFit() {
  // Only sets the flag the worker polls through FitControl. The thread ends on its own, and Finish
  // then reports it as cancelled.
  cancel_ = true;
}

void TFitWindow::reject() {
  // Blocks until the worker returns, then deletes the thread directly. Finish would then touch a
  // deleted thread, but the bump of run_ makes its queued call return before that.
  if (thread_) {
    cancel_ = true;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    ++run_;  // what the stopped fit still has queued is dropped
    SetRunning(false);
  }
  QDialog::reject();
}

void TFitWindow::ShowProgress(int run, int evaluations, double bestRms) {
  // A report from an older fit, or one stopped by reject, is dropped.
  if (run != run_) return;
  ui_->LbFitProgress->setText(
      Words(i18n::FitWordsOf(language_).progress).arg(evaluations).arg(numbers::Fixed(bestRms, 4)));
  emit progressed(evaluations);
}

void TFitWindow::Finish(int run, const std::shared_ptr<std::optional<FitResult>>& outcome) {
  // Only the current run's thread_ is valid here. wait makes sure the thread has fully ended;
  // deleteLater is used because this runs in a slot connected to the thread's own signal.
  if (run != run_) return;
  thread_->wait();
  thread_->deleteLater();
  thread_ = nullptr;
  SetRunning(false);
  const i18n::FitWords& words = i18n::FitWordsOf(language_);
  // No outcome, from an exception, or a cancelled fit shows as cancelled and leaves result_ empty.
  if (!*outcome || (*outcome)->cancelled) {
    ui_->LbFitProgress->setText(Words(words.cancelled));
  } else {
    result_ = std::move(**outcome);
    ui_->LbFitProgress->setText(Words(words.finished).arg(result_->evaluations));
    ShowResult();
  }
  // Redrawn in both cases: the fitted curve with the start overlaid, or the starting curve alone.
  DrawCurves();
  emit fitEnded();
}

void TFitWindow::SetRunning(bool running) {
  // While a fit runs, only Cancel is on. The source choice and the input table are locked, so the
  // copied inputs still match what is shown.
  ui_->BtnFit->setEnabled(!running);
  ui_->BtnFitCancel->setEnabled(running);
  ui_->GbFitMeasured->setEnabled(!running);
  ui_->TblFitInputs->setEnabled(!running);
  // A bar without a range moves on its own: the number of evaluations is not known ahead.
  ui_->FitProgress->setRange(0, running ? 0 : 1);
  ui_->FitProgress->setValue(0);
}

void TFitWindow::ClearResult() {
  // Apply and Keep as variant are usable only while a result is held.
  result_.reset();
  ui_->TblFitResults->setRowCount(0);
  ui_->TblFitBands->setRowCount(0);
  ui_->LbFitRms->clear();
  ui_->LbFitRating->clear();
  ui_->LbFitTradeOffs->clear();
  ui_->BtnFitApply->setEnabled(false);
  ui_->BtnFitKeepVariant->setEnabled(false);
}

void TFitWindow::ShowResult() {
  const FitResult& fit = *result_;
  const i18n::FitWords& words = i18n::FitWordsOf(language_);
  QTableWidget* table = ui_->TblFitResults;
  // Columns: name, starting value, fitted value, then the 95 % interval or the text that it is not
  // determined. Each value carries its unit.
  table->setRowCount(static_cast<int>(fit.inputs.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const FittedInput& input = fit.inputs[static_cast<size_t>(r)];
    const QString unit =
        QLatin1Char(' ') + QString::fromStdString(UnitText(input.unit, conversion_));
    QTableWidgetItem* name = Cell(InputWords(input.name));
    name->setToolTip(QString::fromStdString(input.name));
    table->setItem(r, 0, name);
    table->setItem(r, 1, NumberCell(ValueText(input.unit, input.start) + unit));
    table->setItem(r, 2, NumberCell(ValueText(input.unit, input.value) + unit));
    table->setItem(r, 3,
                   input.interval ? NumberCell(ValueText(input.unit, input.interval->first) +
                                               QStringLiteral(" \u2013 ") +
                                               ValueText(input.unit, input.interval->second) + unit)
                                  : Cell(Words(words.notDetermined)));
  }

  QTableWidget* bands = ui_->TblFitBands;
  bands->setRowCount(static_cast<int>(fit.bands.size()));
  for (int r = 0; r < bands->rowCount(); ++r) {
    const auto k = static_cast<size_t>(r);
    // fit.bands holds band indices into the spectra. residuals is parallel to it, indexed by k.
    const auto band = static_cast<size_t>(fit.bands[k]);
    const double fitted = fit.fittedResults.AlphaRandom[band];
    bands->setItem(r, 0, NumberCell(numbers::General(ThirdOctaveFrequencies[band], 6)));
    // The measured value is recovered as fitted minus residual. With fitted 0.85 and residual
    // 0.05, the measured column shows 0.80.
    bands->setItem(r, 1, NumberCell(numbers::Fixed(fitted - fit.residuals[k], 2)));
    bands->setItem(r, 2, NumberCell(numbers::Fixed(fitted, 2)));
    bands->setItem(r, 3, NumberCell(numbers::Fixed(fit.residuals[k], 3)));
  }

  ui_->LbFitRms->setText(
      Words(words.rms).arg(numbers::Fixed(fit.rmsBefore, 4), numbers::Fixed(fit.rmsAfter, 4)));
  // A NaN alphaW is shown as not classified. The shape follows in brackets when present, and class
  // '-' also reads as not classified.
  const auto rating = [&](const SpectrumRating& r) {
    if (std::isnan(r.alphaW)) return Words(words.notClassified);
    QString text = numbers::FixedPrecision(r.alphaW, 4, 2);
    if (!r.shape.empty()) text += QStringLiteral(" (%1)").arg(QString::fromStdString(r.shape));
    text += QStringLiteral(", ");
    text += r.absorptionClass == '-' ? Words(words.notClassified)
                                     : Words(words.absorptionClass).arg(QChar(r.absorptionClass));
    return text;
  };
  ui_->LbFitRating->setText(
      Words(words.rating)
          .arg(fit.measuredRating ? rating(*fit.measuredRating) : Words(words.notRated),
               rating(fit.fittedRating)));
  QStringList tradeOffs;
  for (const TradeOff& pair : fit.tradeOffs) {
    tradeOffs.append(Words(words.tradeOff)
                         .arg(InputWords(pair.first), InputWords(pair.second),
                              numbers::Fixed(pair.correlation, 2)));
  }
  // One trade-off per line, with the correlation to two decimals.
  ui_->LbFitTradeOffs->setText(tradeOffs.join(QLatin1Char('\n')));
  ui_->BtnFitApply->setEnabled(true);
  ui_->BtnFitKeepVariant->setEnabled(true);
}

void TFitWindow::DrawCurves() {
  const i18n::FitWords& words = i18n::FitWordsOf(language_);
  AbsorptionChart::Curves curves;
  // The main curve shows the fitted values once there is a result, and the starting values before
  // that.
  curves.random =
      ScreenValues(result_ ? result_->fittedResults.AlphaRandom : startResults_.AlphaRandom);
  if (const std::optional<MeasuredSpectrum>& measured = Measured()) {
    spectrum values;
    // Bands the measurement lacks stay NaN; only the measured bands get values.
    values.fill(std::nan(""));
    for (int band : measured->Bands()) {
      values[static_cast<size_t>(band)] = measured->alpha[static_cast<size_t>(band)];
    }
    curves.reference = ScreenValues(values);
  }
  // The dashed start overlay is added only after a fit, because before one the main curve already
  // is the start.
  if (result_) {
    AbsorptionChart::Overlay start;
    start.name = Words(words.start);
    start.colour = QColor(0xE6, 0x9F, 0x00);  // orange of the Okabe–Ito palette
    start.style = Qt::DashLine;
    start.values = ScreenValues(startResults_.AlphaRandom);
    curves.overlays.push_back(start);
  }
  chart_->setCurves(curves);
  // Series 0 is titled after the curve that curves.random holds.
  chart_->setSeriesTitle(0, Words(result_ ? words.fitted : words.start));
  chart_->setSeriesTitle(3, Words(words.measured));
  const i18n::LocalisedTexts& texts = i18n::Texts();
  // The axis titles are replaced only when the localised texts provide one; otherwise the chart
  // keeps its own.
  if (!texts.LangAlphaAxisTitle.isEmpty()) chart_->setLeftAxisTitle(texts.LangAlphaAxisTitle);
  if (!texts.LangFrequencyAxisTitle.isEmpty()) {
    chart_->setBottomAxisTitle(texts.LangFrequencyAxisTitle);
  }
}

QString TFitWindow::Words(const char* text) const {
  return QString::fromUtf8(text);
}

// The words of the page that holds the input; its machine name where there are none.
QString TFitWindow::InputWords(const std::string& name) const {
  // A known parameter shows its localised accessible name. Any other name is shown as it stands.
  if (const ParameterInfo* p = ParameterByName(name)) {
    return i18n::AccessibleNameIn(language_, QString::fromUtf8(p->accessibleName));
  }
  return QString::fromStdString(name);
}

QString TFitWindow::ValueText(UnitKind unit, double si) const {
  // Converted from SI to the shown unit and written with five significant digits.
  return numbers::General(ToShown(unit, si, conversion_), 5);
}

}  // namespace orvik
