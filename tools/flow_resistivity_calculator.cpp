// The flow-resistivity calculator.
#include "flow_resistivity_calculator.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cmath>

#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "ui_flow_resistivity_calculator.h"

namespace orvik {

// The calculator's panel goes in at index 0 of the inherited dialog layout, above what the base
// dialog already holds.
TFmCalculator::TFmCalculator(const IOrvikState& state, const ConversionState& conversion,
                             QWidget* parent)
    : TModelDialog(parent),
      ui_(std::make_unique<Ui::TFmCalculator>()),
      state_(state),
      conversion_(conversion) {
  setObjectName(QStringLiteral("TFmCalculator"));
  setWindowTitle(QStringLiteral("Flow Resistivity Calculator"));
  auto* panel = new QWidget(this);
  ui_->setupUi(panel);
  dialogLayout()->insertWidget(0, panel);
  // The model group of the window this one is built on has no part in the estimate.
  radioGroup()->setFixedSize(33, 25);
  radioGroup()->hide();

  materials_ = new QButtonGroup(this);
  // Ids 0 to 4 follow this order, and material() casts the id straight to FibreMaterial, so this
  // list must keep that enum's order.
  int id = 0;
  for (QRadioButton* b :
       {ui_->rbFibreglass, ui_->rbRockwool, ui_->rbPolyester35, ui_->rbPolyester15, ui_->rbWool}) {
    materials_->addButton(b, id++);
  }
  ui_->rbFibreglass->setChecked(true);
  i18n::SetAccessibleName(ui_->EdDensity, QStringLiteral("Bulk density of the porous material"));
  i18n::SetAccessibleName(ui_->EdFlowR, QStringLiteral("Estimated flow resistivity"));

  connect(ui_->BitBtn1, &QPushButton::clicked, this, &TFmCalculator::BitBtn1Click);
  // Choosing a material recalculates at once with the current density.
  connect(materials_, &QButtonGroup::idClicked, this, &TFmCalculator::BitBtn1Click);
  // The filter only adds calculations; the event still goes on to the base filter, which decides
  // whether it is consumed.
  ui_->EdDensity->installEventFilter(this);
}

TFmCalculator::~TFmCalculator() = default;

bool TFmCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->EdDensity) {
    // A click into the density and leaving it (to another control of this window, not to
    // another window) calculate too.
    if (event->type() == QEvent::MouseButtonPress) BitBtn1Click();
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus lost because the whole window was deactivated or a popup opened does not
      // recalculate, so switching windows raises no error report.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) BitBtn1Click();
    }
  }
  return TModelDialog::eventFilter(watched, event);
}

// The caption is the localized "Density" word with the unit label trimmed, in parentheses.
void TFmCalculator::FormShow() {
  ui_->Label1->setText(i18n::Say(i18n::Message::Density) + QStringLiteral(" (") +
                       QString::fromStdString(conversion_.DensityUnitLabel).trimmed() +
                       QLatin1Char(')'));
  // In the user's regional format, so that a decimal comma reads it back.
  ui_->EdDensity->setText(numbers::General(state_.getUnits() == Units::inches ? 2.8 : 45, 4));
}

void TFmCalculator::BitBtn1Click() {
  double density = 0;
  try {
    // Parse reads the user's regional format and throws ConversionError on text that is not a
    // number; dividing by DensityFactor converts the user's unit into the one the estimate takes.
    density = numbers::Parse(ui_->EdDensity->text()) / conversion_.DensityFactor;
  } catch (const ConversionError& e) {
    emit errorOccurred(i18n::ErrorText(e));
    return;
  }
  const double sigma = EstimatedFlowResistivity(material(), density);
  // A non-finite estimate is reported with the density text as typed, and the previous result
  // stays in EdFlowR.
  if (!std::isfinite(sigma)) {
    emit errorOccurred(
        i18n::Say(i18n::Message::NoFlowResistivityEstimate).arg(ui_->EdDensity->text().trimmed()));
    return;
  }
  ui_->EdFlowR->setText(numbers::FixedPrecision(sigma, 7, 0));
}

FibreMaterial TFmCalculator::material() const {
  const int id = materials_->checkedId();
  // With no button checked (id −1), the first material is taken.
  return static_cast<FibreMaterial>(id < 0 ? 0 : id);
}

void TFmCalculator::setMaterial(FibreMaterial material) {
  // Uses the same ids as the constructor, so the enum value picks its button directly.
  materials_->button(static_cast<int>(material))->setChecked(true);
}

QString TFmCalculator::flowResistivityText() const {
  return ui_->EdFlowR->text();
}

}  // namespace orvik
