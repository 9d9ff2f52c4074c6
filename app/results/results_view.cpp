// The results half of the main window.
#include "app/results/results_view.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/charts/charts.h"
#include "app/document/document.h"
#include "app/variants/variant_legend.h"
#include "app/variants/variant_styles.h"
#include "app/variants/variants_page.h"
#include "app/window/artwork.h"
#include "calc/bands.h"
#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/localised_texts.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "model/cp1252.h"
#include "output/report_snapshot.h"

namespace orvik {
namespace {

const QColor kMaroon(128, 0, 0);
// One row of the spectral table for each band of kFileBands; bands past them keep their Ref values
// outside the table.
constexpr int kBandRows = kFileBands.size();

// The size is set in pixels, not points, so the tables' text keeps its pixel size whatever the
// screen's point-to-pixel scale.
QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

// White text on a transparent ground, so the label shows the colour of the panel it sits on.
QLabel* WhiteLabel(const QString& name, const QString& text, int pixels, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  QFont font = l->font();
  font.setPixelSize(pixels);
  l->setFont(font);
  l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return l;
}

}  // namespace

// The rating panels and the octave table are built first because the top row places them. The
// legend is made after chart1_ because it takes its name font from that chart.
ResultsView::ResultsView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  BuildRatingPanels();
  BuildOctaveTable();
  // Both panels sit at 0,0 in this 143 by 44 holder, the same size as each panel; ShowRatingPanel
  // makes one of them visible.
  auto* rating = new QWidget(this);
  rating->setFixedSize(143, 44);
  panelAlpha_->setParent(rating);
  panelNRC_->setParent(rating);
  top->addWidget(rating, 0, Qt::AlignVCenter);
  top->addWidget(octTable_, 0, Qt::AlignVCenter);
  top->addStretch();
  layout->addLayout(top);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  i18n::SetAccessibleName(pages_, QStringLiteral("Results"));
  chart1_ = new AbsorptionChart;
  chart2_ = new ImpedanceChart;
  // The absorption chart with what goes under it (the variants' legend).
  auto* absorption = new QWidget;
  // The page's layout is kept so the variants' legend can be added under the chart: the chart
  // takes stretch 1 and the legend only its own height.
  absorptionPage_ = new QVBoxLayout(absorption);
  absorptionPage_->setContentsMargins(0, 0, 0, 0);
  absorptionPage_->setSpacing(0);
  absorptionPage_->addWidget(chart1_, 1);
  pages_->addTab(ChartPage(absorption, "LbStaleAbsorption"), QStringLiteral("Absorption"));
  pages_->addTab(ChartPage(chart2_, "LbStaleImpedance"), QStringLiteral("Impedance"));
  auto* table = new QWidget;
  BuildTablePage(table);
  pages_->addTab(table, QStringLiteral("Table"));
  auto* header = new QWidget;
  BuildHeaderPage(header);
  pages_->addTab(header, QStringLiteral("Header"));
  variantsPage_ = new VariantsPage;
  pages_->addTab(variantsPage_, QStringLiteral("Variants"));
  variantLegend_ = new VariantLegend;
  variantLegend_->setNameFont(chart1_->legendFont());
  absorptionPage_->addWidget(variantLegend_);
  layout->addWidget(pages_, 1);
}

// Index 0 holds the chart and index 1 the notice. Pages start on the notice, so nothing shows
// before the first calculation. Each page is recorded in chartPages_, which MarkStale and Present
// switch together.
QStackedWidget* ResultsView::ChartPage(QWidget* chart, const char* noticeName) {
  auto* page = new QStackedWidget;
  page->addWidget(chart);
  // While the results are out of date the chart gives way to a line that says so.
  auto* notice =
      new QLabel(QStringLiteral("The results are out of date. Press F9 to calculate them again."));
  notice->setObjectName(QString::fromLatin1(noticeName));
  notice->setAlignment(Qt::AlignCenter);
  notice->setWordWrap(true);
  notice->setMargin(24);
  notice->setStyleSheet(QStringLiteral("QLabel { color: #505050; background: white; }"));
  page->addWidget(notice);
  page->setCurrentIndex(1);
  chartPages_.push_back(page);
  return page;
}

namespace {

// The rating panels: dark red with their rating, grey and saying so while it is out of date.
const QString kPanelStyle = QStringLiteral("QFrame { background: #800000; border-radius: 3px; }");
const QString kStalePanelStyle =
    QStringLiteral("QFrame { background: #d8d8d8; border-radius: 3px; }");
const QString kRatingText = QStringLiteral("color: white; background: transparent;");
const QString kStaleText = QStringLiteral("color: #505050; background: transparent;");

}  // namespace

void ResultsView::BuildRatingPanels() {
  const QString& panelStyle = kPanelStyle;
  panelAlpha_ = new QFrame;
  panelAlpha_->setObjectName(QStringLiteral("PanelAlpha"));
  panelAlpha_->setGeometry(0, 0, 143, 44);
  panelAlpha_->setStyleSheet(panelStyle);
  i18n::SetAccessibleName(panelAlpha_, QStringLiteral("Weighted sound absorption coefficient"));
  QLabel* symbol =
      WhiteLabel(QStringLiteral("LbSymbol"), QStringLiteral("\u03b1"), 32, panelAlpha_);
  QFont serif = symbol->font();
  serif.setFamily(QStringLiteral("Liberation Serif"));
  symbol->setFont(serif);
  // The negative top lifts the large symbol glyph inside the panel; the small italic w at 27,22
  // sits to the right of it and lower.
  symbol->setGeometry(6, -2, 24, 40);
  QLabel* w = WhiteLabel(QStringLiteral("Label7"), QStringLiteral("w"), 14, panelAlpha_);
  QFont italic = w->font();
  italic.setItalic(true);
  w->setFont(italic);
  w->setGeometry(27, 22, 12, 16);
  lbAw_ = WhiteLabel(QStringLiteral("LbAw"), QString(), 19, panelAlpha_);
  lbAw_->setGeometry(44, 2, 97, 24);
  i18n::SetAccessibleName(lbAw_, QStringLiteral("Weighted sound absorption coefficient"));
  label17_ = WhiteLabel(QStringLiteral("Label17"), QString(), 11, panelAlpha_);
  label17_->setGeometry(44, 27, 97, 14);
  i18n::SetAccessibleName(label17_, QStringLiteral("Absorption class"));

  panelNRC_ = new QFrame;
  panelNRC_->setObjectName(QStringLiteral("PanelNRC"));
  panelNRC_->setGeometry(0, 0, 143, 44);
  panelNRC_->setStyleSheet(panelStyle);
  i18n::SetAccessibleName(panelNRC_, QStringLiteral("NRC"));
  lbNRC_ = WhiteLabel(QStringLiteral("LbNRC"), QString(), 19, panelNRC_);
  lbNRC_->setGeometry(10, 8, 128, 28);
  i18n::SetAccessibleName(lbNRC_, QStringLiteral("NRC"));

  // A click on a label reaches its panel too, so the panels alone are watched.
  for (QFrame* panel : {panelAlpha_, panelNRC_}) {
    // The filter only observes: eventFilter passes every event on, so the panels' own handling is
    // unchanged.
    panel->installEventFilter(this);
    panel->setCursor(Qt::PointingHandCursor);
  }
  panelAlpha_->setToolTip(QStringLiteral("toggle NRC/Aw"));
  panelNRC_->setToolTip(QStringLiteral("toggle NRC/Aw"));
}

void ResultsView::BuildOctaveTable() {
  // Row 0 holds the octave labels and row 1 the values; column 0 of row 1 holds the sign, and
  // columns 1 to 7 hold the octaves.
  octTable_ = new QTableWidget(2, 8);
  octTable_->setObjectName(QStringLiteral("OctTable"));
  i18n::SetAccessibleName(octTable_, QStringLiteral("Octave-band absorption"));
  octTable_->horizontalHeader()->hide();
  octTable_->verticalHeader()->hide();
  octTable_->setFont(ArialPixels(12));
  octTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  octTable_->setSelectionMode(QAbstractItemView::NoSelection);
  octTable_->setFocusPolicy(Qt::NoFocus);
  octTable_->horizontalHeader()->setDefaultSectionSize(38);
  octTable_->verticalHeader()->setDefaultSectionSize(20);
  octTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  octTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The first column holds only the row's sign "α": narrower, so that the window fits a
  // 1280-pixel screen at 122 % as well.
  octTable_->setColumnWidth(0, 24);
  // 24 for the sign column plus seven 38-pixel columns plus 2 gives 292 pixels; two 20-pixel rows
  // plus 2 give 42.
  octTable_->setFixedSize(24 + 7 * 38 + 2, 2 * 20 + 2);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 8; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      item->setForeground(Qt::black);
      octTable_->setItem(r, c, item);
    }
  }
  // Mouse events over a table's cells arrive at its viewport, not at the table, so the viewport is
  // the object watched.
  octTable_->viewport()->installEventFilter(this);
}

void ResultsView::BuildTablePage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* caption = new QLabel(QStringLiteral(" Acoustic properties of the inner layer"), page);
  caption->setObjectName(QStringLiteral("Label10"));
  QFont italic = caption->font();
  italic.setItalic(true);
  caption->setFont(italic);
  caption->setStyleSheet(QStringLiteral("color: #800000;"));
  // The single-number ratings of the spectrum below: NRC (octave means) beside SAA (the
  // third octaves themselves); the hint says how each is formed.
  lbTableRatings_ = new QLabel(page);
  lbTableRatings_->setObjectName(QStringLiteral("LbTableRatings"));
  lbTableRatings_->setStyleSheet(QStringLiteral("color: #800000;"));
  lbTableRatings_->setToolTip(QStringLiteral(
      "NRC: the mean of the 250 to 2000 Hz octave values, rounded to 0.05.\nSAA (ASTM C423): "
      "the mean of the twelve third-octave values from 200 to 2500 Hz, rounded to 0.01."));
  i18n::SetAccessibleName(lbTableRatings_, QStringLiteral("NRC and SAA"));
  auto* captionRow = new QHBoxLayout;
  captionRow->addWidget(caption);
  captionRow->addStretch();
  captionRow->addWidget(lbTableRatings_);
  layout->addLayout(captionRow);
  // While the results are out of date the table's results go, and this line says why.
  tableNotice_ = new QLabel(
      QStringLiteral("The results are out of date. Press F9 to calculate them again."), page);
  tableNotice_->setObjectName(QStringLiteral("LbStaleTable"));
  tableNotice_->setWordWrap(true);
  tableNotice_->setStyleSheet(QStringLiteral("QLabel { color: #505050; }"));
  layout->addWidget(tableNotice_);

  // Nine columns in the order of the header labels below. Column 3 (Ref) holds the reference
  // spectrum, which Present never writes and MarkStale never clears.
  thirdOctTable_ = new QTableWidget(kBandRows, 9, page);
  thirdOctTable_->setObjectName(QStringLiteral("ThirdOctTable"));
  i18n::SetAccessibleName(thirdOctTable_, QStringLiteral("Third-octave band results"));
  thirdOctTable_->setToolTip(
      QStringLiteral("G: propagation coefficient ,Z: specific acoustic impedance"));
  thirdOctTable_->setHorizontalHeaderLabels(
      {"freq", "An", "Ae", "Ref", "G.Re", "G.Im", "Z.Re", "Z.Im", "TL"});
  thirdOctTable_->verticalHeader()->hide();
  thirdOctTable_->setFont(ArialPixels(12));
  thirdOctTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  thirdOctTable_->verticalHeader()->setDefaultSectionSize(17);
  thirdOctTable_->setStyleSheet(QStringLiteral("QTableWidget { color: #800000; }"));
  // Tab leaves the table; the arrow keys move within it.
  thirdOctTable_->setTabKeyNavigation(false);
  // Every cell gets an item here, so later code can call item(row, column)->setText without
  // meeting a null item.
  for (int r = 0; r < kBandRows; ++r) {
    for (int c = 0; c < 9; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      thirdOctTable_->setItem(r, c, item);
    }
  }
  layout->addWidget(thirdOctTable_, 1);

  auto* buttons = new QHBoxLayout;
  auto* copy = new QToolButton(page);
  copy->setObjectName(QStringLiteral("SBCopyAdmittance"));
  copy->setIcon(artwork::Icon(QStringLiteral("copy")));
  copy->setToolTip(QStringLiteral("Copy admittance spectrum to clipboard"));
  copy->setAccessibleName(copy->toolTip());
  auto* copyLabel = new QLabel(QStringLiteral("Copy Admittance to clipboard"), page);
  copyLabel->setObjectName(QStringLiteral("Label16"));
  auto* paste = new QToolButton(page);
  paste->setObjectName(QStringLiteral("SBPaste"));
  paste->setIcon(artwork::Icon(QStringLiteral("paste")));
  paste->setToolTip(QStringLiteral("Paste reference spectrum"));
  paste->setAccessibleName(paste->toolTip());
  auto* clear = new QToolButton(page);
  clear->setObjectName(QStringLiteral("SpeedButton1"));
  clear->setIcon(artwork::Icon(QStringLiteral("clear")));
  clear->setToolTip(QStringLiteral("Clear Reference"));
  clear->setAccessibleName(clear->toolTip());
  // The buttons only emit signals; the view itself neither copies, pastes nor clears anything.
  connect(clear, &QToolButton::clicked, this, [this] { emit clearReferenceClicked(); });
  connect(copy, &QToolButton::clicked, this, [this] { emit copyAdmittanceClicked(); });
  connect(paste, &QToolButton::clicked, this, [this] { emit pasteClicked(); });
  auto* help = new QToolButton(page);
  help->setObjectName(QStringLiteral("sbTableHelp"));
  help->setIcon(artwork::Icon(QStringLiteral("help")));
  i18n::SetAccessibleName(help, QStringLiteral("Help on the table"));
  help->hide();
  buttons->addWidget(copy);
  buttons->addWidget(copyLabel);
  buttons->addStretch();
  buttons->addWidget(paste);
  buttons->addWidget(clear);
  buttons->addWidget(help);
  layout->addLayout(buttons);
}

void ResultsView::BuildHeaderPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  // Each label is made the buddy of its field, so the label's shortcut moves the focus to that
  // field.
  const auto row = [&](int r, const char* labelName, const char* text, QWidget* field) {
    auto* l = new QLabel(QString::fromLatin1(text), page);
    l->setObjectName(QString::fromLatin1(labelName));
    l->setBuddy(field);
    grid->addWidget(l, r, 0, Qt::AlignTop);
    grid->addWidget(field, r, 1);
  };
  edJobNo_ = new QLineEdit(page);
  edJobNo_->setObjectName(QStringLiteral("edJobNo"));
  i18n::SetAccessibleName(edJobNo_, QStringLiteral("Job number"));
  edJobName_ = new QLineEdit(page);
  edJobName_->setObjectName(QStringLiteral("edJobName"));
  i18n::SetAccessibleName(edJobName_, QStringLiteral("Job name"));
  edInitials_ = new QLineEdit(page);
  edInitials_->setObjectName(QStringLiteral("edInitials"));
  i18n::SetAccessibleName(edInitials_, QStringLiteral("Initials"));
  mmNotes_ = new QPlainTextEdit(page);
  mmNotes_->setObjectName(QStringLiteral("mmNotes"));
  i18n::SetAccessibleName(mmNotes_, QStringLiteral("Notes"));
  mmNotes_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab goes on to the next control; the notes are lines, not a table.
  mmNotes_->setTabChangesFocus(true);
  // The notes hold at most 470 characters; longer input is cut where it was typed.
  connect(mmNotes_, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = mmNotes_->toPlainText();
    if (text.size() <= kMaxNotes) return;
    QTextCursor cursor = mmNotes_->textCursor();
    const int position = std::min<int>(cursor.position(), kMaxNotes);
    mmNotes_->setPlainText(text.left(kMaxNotes));
    cursor = mmNotes_->textCursor();
    cursor.setPosition(position);
    mmNotes_->setTextCursor(cursor);
  });
  for (QLineEdit* e : {edJobNo_, edJobName_, edInitials_}) {
    // showingHeader_ is set while ShowJobHeader fills the fields, so text written by code is not
    // reported as an edit by the user.
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!showingHeader_) emit headerEdited();
    });
  }
  connect(mmNotes_, &QPlainTextEdit::textChanged, this, [this] {
    if (!showingHeader_) emit headerEdited();
  });
  row(0, "LbJobNo", "Job No", edJobNo_);
  row(1, "Label2", "Job Name", edJobName_);
  row(2, "Label3", "Initials", edInitials_);
  row(3, "Label1", "Notes", mmNotes_);
  grid->setRowStretch(3, 1);
}

// Only the panels and the octave table's viewport are watched, so any release that is not on the
// viewport is a click on a rating panel. The event is passed on, not consumed.
bool ResultsView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == octTable_->viewport()) {
      emit octaveTableClicked();
    } else {
      emit ratingClicked();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ResultsView::ShowRatingPanel(criteria criterion) {
  // Only one panel shows for crASTM or crISO; any other criterion hides both.
  panelNRC_->setVisible(criterion == criteria::crASTM);
  panelAlpha_->setVisible(criterion == criteria::crISO);
}

std::vector<QWidget*> ResultsView::focusOrder() const {
  std::vector<QWidget*> order = {thirdOctTable_};
  for (const char* name : {"SBCopyAdmittance", "SBPaste", "SpeedButton1"}) {
    // The three buttons are found by the object names given in BuildTablePage, so renaming one
    // there drops it from the focus order here.
    order.push_back(findChild<QWidget*>(QString::fromLatin1(name)));
  }
  for (QWidget* w : {static_cast<QWidget*>(edJobNo_), static_cast<QWidget*>(edJobName_),
                     static_cast<QWidget*>(edInitials_), static_cast<QWidget*>(mmNotes_)}) {
    order.push_back(w);
  }
  // The order is: the spectral table, its three buttons, the four header fields, then the variants
  // page's own order.
  for (QWidget* w : variantsPage_->focusOrder()) order.push_back(w);
  return order;
}

void ResultsView::ShowPanelsStale(bool stale) {
  for (QFrame* panel : {panelAlpha_, panelNRC_}) {
    panel->setStyleSheet(stale ? kStalePanelStyle : kPanelStyle);
    // Every label in a panel is restyled, including the α and w signs, so the whole panel turns
    // grey together.
    for (QLabel* l : panel->findChildren<QLabel*>())
      l->setStyleSheet(stale ? kStaleText : kRatingText);
  }
}

void ResultsView::MarkStale() {
  // Only the values row is cleared; the octave labels in row 0 and the sign in column 0 stay.
  for (int c = 1; c <= 7; ++c) octTable_->item(1, c)->setText(QString());
  // The ratings belong to the octave values: they go with them, and the panel says why.
  const QString& word = i18n::Texts().LangOutOfDate;
  // When the language has no word for "out of date", the English text is used.
  const QString outOfDate = word.isEmpty() ? QStringLiteral("out of date") : word;
  lbNRC_->setText(outOfDate);
  lbAw_->setText(outOfDate);
  label17_->clear();
  ShowPanelsStale(true);
  lbTableRatings_->clear();
  for (QStackedWidget* page : chartPages_) page->setCurrentIndex(1);
  // The table's results go with the charts; the frequencies and the Ref column stay.
  for (int row = 0; row < thirdOctTable_->rowCount(); ++row) {
    for (int column : {1, 2, 4, 5, 6, 7, 8}) thirdOctTable_->item(row, column)->setText(QString());
  }
  tableNotice_->show();
}

bool ResultsView::showsResults() const {
  // The first chart page stands for all of them, since MarkStale and Present switch every page
  // together; the constructor always adds two pages.
  return chartPages_.front()->currentIndex() == 0;
}

QString ResultsView::refCell(int band) const {
  // Bands past the table's last row are kept in refBeyondTable_ from index 0; for example, the
  // band just after kFileBands.last goes to index 0.
  if (!kFileBands.contains(band)) return refBeyondTable_[band - kFileBands.last - 1];
  return thirdOctTable_->item(band - kFileBands.first, 3)->text();
}

void ResultsView::setRefCell(int band, const QString& text) {
  if (!kFileBands.contains(band)) {
    refBeyondTable_[band - kFileBands.last - 1] = text;
  } else {
    thirdOctTable_->item(band - kFileBands.first, 3)->setText(text);
  }
}

namespace {

// A spectrum's values over the chart's bands.
AbsorptionChart::Values ChartValues(const spectrum& s) {
  // Index 0 of the chart's values is the first screen band, so each band is shifted down by
  // kScreenBands.first.
  AbsorptionChart::Values values{};
  for (int band : kScreenBands) values[band - kScreenBands.first] = s[band];
  return values;
}

std::optional<AbsorptionChart::Values> ChartValues(const std::optional<spectrum>& s) {
  // An absent spectrum stays absent, so no comparison or reference curve is drawn for it.
  if (!s) return std::nullopt;
  return ChartValues(*s);
}

}  // namespace

void ResultsView::Present(const Document& document) {
  const bool normal = document.construction().ShowAlphaNormal();
  std::optional<AbsorptionChart::Band> band;
  if (const std::optional<AbsorptionBand>& b = document.band()) {
    band = AbsorptionChart::Band{ChartValues(b->low), ChartValues(b->high), b->caption};
  }
  Present(document.results(), Curves{normal, document.comparison(), document.reference(),
                                     VariantOverlays(document.variants(), normal),
                                     VariantImpedances(document.variants()), band});
}

void ResultsView::ShowResults(const Document& document) {
  // The variants page and legend are refreshed even when the results are stale; only the results
  // and the legend's visibility depend on resultsCurrent().
  variantsPage_->Show(document.variants());
  variantLegend_->Show(document.variants());
  if (document.resultsCurrent()) {
    Present(document);
    // The legend shows only when there is at least one variant to name.
    variantLegend_->setVisible(document.variants().size() > 0);
  } else {
    MarkStale();
    // The legend goes and comes with the chart above it.
    variantLegend_->hide();
  }
}

void ResultsView::Present(const CalculationResults& r, const Curves& shown) {
  // Octave table.
  static const char* const octaveLabels[11] = {"16",  "31.5", "63",  "125", "250", "500",
                                               " 1k", " 2k",  " 4k", " 8k", "16k"};
  octTable_->item(1, 0)->setText(QStringLiteral("\u03b1"));
  for (int j : kCalculatedOctaves) {
    // Octave index j goes to column j - 2, and its label comes from octaveLabels[j]; for example,
    // j = 5 puts "500" and the 500 Hz value in column 3.
    octTable_->item(1, j - 2)->setText(numbers::Fixed(r.OctaveRounded[j], 2));
    octTable_->item(0, j - 2)->setText(QString::fromLatin1(octaveLabels[j]));
  }
  // Rating panel.
  lbNRC_->setText(QStringLiteral("NRC ") + numbers::Fixed(r.NRCValue, 2));
  lbAw_->setText(
      QString::fromStdString(AlphaWCaption(r, numbers::DecimalSeparator().toStdString())));
  // "Class C": the language's word, a blank, the letter.
  const QString& word = i18n::Texts().LangClass;
  const QString letter(QChar::fromLatin1(r.AbsorptionClass));
  // Without a translated word, the class is shown as the letter alone.
  label17_->setText(word.isEmpty() ? letter : word + QLatin1Char(' ') + letter);
  ShowPanelsStale(false);
  lbTableRatings_->setText(QStringLiteral("NRC ") + numbers::Fixed(r.NRCValue, 2) +
                           QStringLiteral("    SAA ") + numbers::Fixed(r.SAAValue, 2));

  // Spectral table; bands beyond 5 kHz have no rows to show. The inner layer's columns stay
  // empty for a stack without a porous layer, whose values are all zero.
  bool innerLayer = false;
  // A stack whose inner layer has a zero real impedance in every band counts as having no porous
  // layer. Then columns 4 to 8 are written empty, while the frequency and both absorption columns
  // are always filled.
  for (int k : kFileBands) innerLayer = innerLayer || r.ZcInner[k].Real != 0;
  for (int k : kFileBands) {
    const int row = k - kFileBands.first;
    const auto cell = [&](int column, double value, int decimals) {
      thirdOctTable_->item(row, column)
          ->setText(column < 4 || innerLayer ? numbers::Cell(value, decimals) : QString());
    };
    cell(0, ThirdOctaveFrequencies[k], 0);
    cell(1, r.AlphaNormal[k], 2);
    cell(2, r.AlphaRandom[k], 2);
    cell(4, r.GammaInner[k].Real, 3);
    cell(5, r.GammaInner[k].Imaginary, 3);
    cell(6, r.ZcInner[k].Real, 3);
    cell(7, r.ZcInner[k].Imaginary, 3);
    cell(8, r.LayerTL[k], 2);
  }

  // Absorption chart.
  AbsorptionChart::Curves curves;
  curves.random = ChartValues(r.AlphaRandom);
  if (shown.showNormal) curves.normal = ChartValues(r.AlphaNormal);
  curves.comparison = ChartValues(shown.comparison);
  curves.reference = ChartValues(shown.reference);
  curves.overlays = shown.variants;
  curves.band = shown.band;
  chart1_->setCurves(curves);

  // Impedance chart: a square window whose top edge follows the largest real part.
  const Cpx_Spectrum& z = r.SurfaceImpedance;
  // The top and side values are clamped to between 10 and 30, and the span is at least 10 more
  // than the top real part. For a largest real part of 50 and imaginary part of 5: topRe 30, topIm
  // 10, span 40, so the range passed runs from -10 to 30.
  const double topRe = std::clamp(z[MaxRealIndex(z)].Real, 10.0, 30.0);
  const double topIm = std::clamp(z[MaxImagIndex(z)].Imaginary, 10.0, 30.0);
  const double span = std::max(topIm, topRe + 10);
  std::vector<QPointF> points;
  QStringList labels;
  for (int k : kScreenBands) {
    points.emplace_back(z[k].Real, z[k].Imaginary);
    labels.append(numbers::Fixed(ThirdOctaveFrequencies[k], 0));
  }
  chart2_->setImpedance(points, labels, span, topRe - span, topRe);
  chart2_->setOverlays(shown.variantImpedances);

  // The charts and the table come back only here, once every result has been written.
  for (QStackedWidget* page : chartPages_) page->setCurrentIndex(0);
  tableNotice_->hide();
}

namespace {

// A Ref cell's text for a value: two decimals, or empty for a band without a value.
QString RefText(double value) {
  // A NaN band shows as an empty cell, and RefValue reads an empty cell back as NaN.
  return std::isnan(value) ? QString() : numbers::Fixed(value, 2);
}

// A Ref cell's value: NaN for an empty cell. Raises ConversionError for another text that
// is not a number.
double RefValue(const QString& text) {
  if (text.trimmed().isEmpty()) return std::numeric_limits<double>::quiet_NaN();
  return numbers::Parse(text);
}

// NaN never equals itself, so two absent bands need this test to count as the same.
bool SameValue(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void ResultsView::ShowReferenceValues(const spectrum& values, bool replaced) {
  const bool same = shownReference_ &&
                    std::equal(values.begin(), values.end(), shownReference_->begin(), SameValue);
  // With the same values and no replacement, the cells are not rewritten, so whatever the user
  // typed into the Ref column stays until the reference really changes or is replaced.
  if (!replaced && same) return;
  shownReference_ = values;
  for (int band : kScreenBands) setRefCell(band, RefText(values[band]));
}

std::optional<QString> ResultsView::ReadReferenceColumn(spectrum& values) const {
  for (int band : kScreenBands) {
    try {
      // The first cell that is not a number stops the loop and its message is returned; bands
      // before it have already been written into values.
      values[band] = RefValue(refCell(band));
    } catch (const ConversionError& e) {
      return i18n::ErrorText(e);
    }
  }
  return std::nullopt;
}

bool ResultsView::ReferenceColumnDiffers(const spectrum& values) const {
  // The column shows values with two decimals; a cell differs when it reads as another.
  for (int band : kScreenBands) {
    double cell = 0;
    try {
      cell = RefValue(refCell(band));
    } catch (const ConversionError&) {
      return true;
    }
    const double shown =
        std::isnan(values[band]) ? values[band] : numbers::Parse(RefText(values[band]));
    if (!SameValue(cell, shown)) return true;
  }
  return false;
}

void ResultsView::ShowJobHeader(const JobHeader& job) {
  JobHeader shown;
  GetHeader(shown);
  // The fields are compared with what they hold after the same conversion GetHeader applies, so an
  // unchanged header leaves the fields and their cursors alone.
  if (SameStoredFields(shown, job)) return;
  // The flag stays set for every setText below, so none of these writes emits headerEdited.
  showingHeader_ = true;
  edJobNo_->setText(QString::fromStdString(Cp1252ToUtf8(job.JobNo)));
  edJobName_->setText(QString::fromStdString(Cp1252ToUtf8(job.JobName)));
  edInitials_->setText(QString::fromStdString(Cp1252ToUtf8(job.Initials)));
  QStringList lines;
  for (const std::string& line : job.Notes) lines.append(QString::fromStdString(line));
  mmNotes_->setPlainText(lines.join(QLatin1Char('\n')));
  showingHeader_ = false;
}

void ResultsView::GetHeader(JobHeader& job) const {
  // Each field is converted to single bytes and limited to its stored maximum length.
  job.JobNo = ToSingleByte(edJobNo_->text().toStdString(), JobHeader::kJobNoMax);
  job.JobName = ToSingleByte(edJobName_->text().toStdString(), JobHeader::kJobNameMax);
  job.Initials = ToSingleByte(edInitials_->text().toStdString(), JobHeader::kInitialsMax);
  job.Notes.clear();
  const QString notes = mmNotes_->toPlainText();
  // Without this check, splitting an empty text would give one empty line; empty notes give no
  // lines at all.
  if (!notes.isEmpty()) {
    for (const QString& line : notes.split(QLatin1Char('\n'))) {
      job.Notes.push_back(line.toStdString());
    }
  }
}

}  // namespace orvik
