// The surface-mass calculators.
#include "surface_mass_calculator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/errors.h"
#include "calc/material_estimates.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "tools/caption_fit.h"
#include "ui_light_wall_mass_calculator.h"
#include "ui_panel_mass_calculator.h"

namespace orvik {
namespace {

// Numbers of these windows: at most 4 significant digits.
constexpr int kDigits = 4;

QString Unit(const std::string& label) {
  // Unit labels are trimmed of surrounding spaces before they are shown.
  return QString::fromStdString(label).trimmed();
}

}  // namespace

// materials_ and conversion_ are references. The list and the conversion state must outlive the
// window, and later changes to the factors are used by the next calculation.
SurfaceMassCalculator::SurfaceMassCalculator(const PanelMaterialList& materials,
                                             const ConversionState& conversion, QWidget* parent)
    : QDialog(parent), materials_(materials), conversion_(conversion) {}

SurfaceMassCalculator::~SurfaceMassCalculator() = default;

void SurfaceMassCalculator::FormCreate(const Controls& controls, bool selectFirst) {
  // Must run once, from the derived constructor after setupUi. Until then c_ holds null pointers.
  c_ = controls;
  keepSelection_ = selectFirst;
  i18n::SetAccessibleName(c_.list, QStringLiteral("Board material"));
  i18n::SetAccessibleName(c_.density, QStringLiteral("Density of the board"));
  i18n::SetAccessibleName(c_.thickness, QStringLiteral("Thickness of the board"));
  for (int i = 0; i < materials_.Count; ++i) {
    c_.list->addItem(QString::fromStdString(materials_.Items[i].Name));
  }
  if (materials_.Count > 0) {
    const TPanelMaterial& first = materials_.Items[0];
    if (selectFirst) {
      c_.list->setCurrentIndex(0);
    } else {
      // With selectFirst false, the current index is -1 and only entry 0's name stands in the
      // edit. selectedIndex() then answers -1 until the user picks an entry.
      c_.list->setCurrentIndex(-1);
      c_.list->setEditText(QString::fromStdString(first.Name));
    }
    // Listed values are SI. Multiplying by the factors gives the user's units, the inverse of the
    // division in CalcMSurf. Example: 0.0125 m with a LengthFactor of 1000 shows "12.5".
    c_.density->setText(numbers::General(first.Density * conversion_.DensityFactor, kDigits));
    c_.thickness->setText(numbers::General(first.Thickness * conversion_.LengthFactor, kDigits));
  }
  connect(c_.calculate, &QPushButton::clicked, this, &SurfaceMassCalculator::Calculate);
  // activated fires only on the user's choice, not on setCurrentIndex. PanelMaterialListChange
  // therefore does not call itself again.
  connect(c_.list, &QComboBox::activated, this, &SurfaceMassCalculator::PanelMaterialListChange);
  // lineEdit() is null unless the combo box is editable.
  connect(c_.list->lineEdit(), &QLineEdit::editingFinished, this,
          &SurfaceMassCalculator::TypedName);
  connect(c_.ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(c_.cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Fills the result label for entry 0 so the window opens with a value.
  Calculate();
}

void SurfaceMassCalculator::FormShow() {
  c_.densityUnit->setText(Unit(conversion_.DensityUnitLabel));
  c_.lengthUnit->setText(Unit(conversion_.LengthUnitLabel));
}

void SurfaceMassCalculator::CalcMSurf() {
  // Both numbers are read before anything changes, so that a failure leaves the window as
  // it was.
  const double thickness = numbers::Parse(c_.thickness->text()) / conversion_.LengthFactor;
  const double density = numbers::Parse(c_.density->text()) / conversion_.DensityFactor;
  // Both edits parsed, so the members change together.
  fThickness = thickness;
  fDensity = density;
  c_.result->setText(GetsurfaceMassString() + QLatin1Char(' ') +
                     Unit(conversion_.SurfaceMassUnitLabel));
  // Runs after fThickness is updated, so the derived window works from the new thickness.
  ShowMaterialData();
}

// Turns a parse failure into errorOccurred, so no exception leaves a button or list handler.
// Direct callers of CalcMSurf must catch ConversionError themselves.
void SurfaceMassCalculator::Calculate() {
  try {
    CalcMSurf();
  } catch (const ConversionError& e) {
    emit errorOccurred(i18n::ErrorText(e));
  }
}

double SurfaceMassCalculator::GetsurfaceMass() const {
  return SurfaceMass(fDensity, fThickness);
}

QString SurfaceMassCalculator::GetsurfaceMassString() const {
  // Example: the kg/m² value from SurfaceMass times SurfaceMassFactor, at most 4 significant
  // digits.
  return numbers::General(GetsurfaceMass() * conversion_.SurfaceMassFactor, kDigits);
}

int SurfaceMassCalculator::selectedIndex() const {
  const int index = c_.list->currentIndex();
  // currentIndex is -1 when nothing is selected. Any index outside the list is also answered as
  // -1.
  return index >= 0 && index < materials_.Count ? index : -1;
}

void SurfaceMassCalculator::PanelMaterialListChange(int index) {
  // Out-of-range indices are ignored. The typed density and thickness are then replaced by the
  // listed values, so edits the user made are lost.
  if (index < 0 || index >= materials_.Count) return;
  if (c_.list->currentIndex() != index) c_.list->setCurrentIndex(index);
  const TPanelMaterial& m = materials_.Items[index];
  c_.density->setText(numbers::General(m.Density * conversion_.DensityFactor, kDigits));
  c_.thickness->setText(numbers::General(m.Thickness * conversion_.LengthFactor, kDigits));
  Calculate();
}

void SurfaceMassCalculator::TypedName() {
  // The box takes typed text. A name of the list chooses that entry; any other text
  // chooses nothing, and where the window needs a board the chosen one stays.
  const QString text = c_.list->currentText();
  // MatchFixedString compares without regard to case, so "oak" finds an entry named "Oak".
  const int found = c_.list->findText(text, Qt::MatchFixedString);
  if (found >= 0) {
    // The listed values are applied again when the text names a different entry or differs from
    // the listed name only in case. Retyping the selected name exactly keeps the user's edited
    // numbers.
    if (found != c_.list->currentIndex() || c_.list->itemText(found) != text) {
      PanelMaterialListChange(found);
    }
  } else if (keepSelection_ && c_.list->currentIndex() >= 0) {
    // Only the panel window (keepSelection_ true) puts the selected entry's name back. The
    // light-wall window keeps the unknown text.
    c_.list->setEditText(c_.list->itemText(c_.list->currentIndex()));
  }
}

// ---- panel ------------------------------------------------------------------------------

TCalcMSurfForm::TCalcMSurfForm(const PanelMaterialList& materials,
                               const ConversionState& conversion, QWidget* parent)
    : SurfaceMassCalculator(materials, conversion, parent),
      ui_(std::make_unique<Ui::TCalcMSurfForm>()) {
  ui_->setupUi(this);
  FormCreate({ui_->PanelMaterialList, ui_->EdDensity, ui_->EdThickness, ui_->Label4, ui_->Label5,
              ui_->Label6, ui_->BitBtn1, ui_->OKBtn, ui_->CancelBtn},
             true);
  tools::FitCaption(this);
}

TCalcMSurfForm::~TCalcMSurfForm() = default;

const TPanelMaterial* TCalcMSurfForm::selectedMaterial() const {
  const int index = selectedIndex();
  // A pointer into materials_, valid as long as that list is.
  return index < 0 ? nullptr : &materials_.Items[index];
}

QString TCalcMSurfForm::selectedMaterialName() const {
  const TPanelMaterial* m = selectedMaterial();
  return m ? QString::fromStdString(m->Name) : QString();
}

void TCalcMSurfForm::ShowMaterialData() {
  const TPanelMaterial* m = selectedMaterial();
  if (!m) return;
  // The listed EI belongs to the listed thickness; it is rescaled to the thickness now calculated
  // with.
  const double ei = ScaledBendingStiffness(m->EI, m->Thickness, fThickness);
  ui_->LbEI->setText(QStringLiteral("EI ") + numbers::Readable(ei, kDigits) +
                     QStringLiteral(" Pa\u00b7m\u2074"));
  if (m->MaterialType == MatType::ElasticCore) {
    ui_->LbCompliance->setText(i18n::Say(i18n::Message::Compliance) + QLatin1Char(' ') +
                               numbers::Readable(m->Ccore, kDigits) + QStringLiteral(" m/Pa"));
  } else {
    // Cleared so that a previous sandwich board's compliance does not stay on screen.
    ui_->LbCompliance->clear();
  }
}

// ---- light wall -------------------------------------------------------------------------

TCalcLWMSurfForm::TCalcLWMSurfForm(const PanelMaterialList& materials,
                                   const ConversionState& conversion, QWidget* parent)
    : SurfaceMassCalculator(materials, conversion, parent),
      ui_(std::make_unique<Ui::TCalcLWMSurfForm>()) {
  ui_->setupUi(this);
  FormCreate({ui_->PanelMaterialList, ui_->EdDensity, ui_->EdThickness, ui_->Label4, ui_->Label5,
              ui_->Label6, ui_->BitBtn1, ui_->OKBtn, ui_->CancelBtn},
             false);
  tools::FitCaption(this);
}

TCalcLWMSurfForm::~TCalcLWMSurfForm() = default;

}  // namespace orvik
