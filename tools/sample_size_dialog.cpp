// The specimen-size dialog.
#include "tools/sample_size_dialog.h"

#include <cmath>

#include "calc/errors.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "model/parameters.h"
#include "tools/caption_fit.h"
#include "ui_sample_size_dialog.h"

namespace orvik {
namespace {

// Converts metres to the shown unit and formats the result with precision 4. setSize stores this
// exact text so that size() can recognise an edit the user left unchanged.
QString Side(double metres, const ConversionState& conversion) {
  return numbers::General(ToShown(UnitKind::Span, metres, conversion), 4);
}

QString Unit(const ConversionState& conversion) {
  return QString::fromStdString(UnitText(UnitKind::Span, conversion));
}

}  // namespace

// The limits go into the range message. A limit rounded outwards would be rejected when the user
// types it back.
QString TDialogSpecimen::Limit(double metres, bool lower) const {
  // Rounded inwards to hundredths of the unit shown, so that the limit as typed is accepted.
  const double hundredths = ToShown(UnitKind::Span, metres, conversion_) * 100;
  // Example: a lower limit of 0.12345 shown units gives 12.345 hundredths, ceil gives 13, and
  // "0.13" is shown. The 1e-6 margin keeps a conversion result such as 12.0000000001 from rounding
  // up to 13 when it stands for exactly 12.
  const double rounded = lower ? std::ceil(hundredths - 1e-6) : std::floor(hundredths + 1e-6);
  return numbers::General(rounded / 100, 6);
}

TDialogSpecimen::TDialogSpecimen(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDialogSpecimen>()) {
  ui_->setupUi(this);
  i18n::SetAccessibleName(ui_->EdSpecimenWidth, QStringLiteral("Specimen width"));
  i18n::SetAccessibleName(ui_->EdSpecimenLength, QStringLiteral("Specimen length"));
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // A default-constructed SpecimenSize is taken as the standard size. It also replaces shown_ and
  // the texts that size() compares against.
  connect(ui_->BtnSpecimenStandard, &QPushButton::clicked, this,
          [this] { setSize({}, conversion_); });
  tools::FitCaption(this);
}

TDialogSpecimen::~TDialogSpecimen() = default;

void TDialogSpecimen::setSize(const SpecimenSize& size, const ConversionState& conversion) {
  conversion_ = conversion;
  // shown_ and the two texts are stored together. size() maps an edit equal to shownWidth_ or
  // shownLength_ back to the exact value in shown_.
  shown_ = size;
  shownWidth_ = Side(size.width, conversion);
  shownLength_ = Side(size.length, conversion);
  ui_->EdSpecimenWidth->setText(shownWidth_);
  ui_->EdSpecimenLength->setText(shownLength_);
  ui_->EdSpecimenWidthUnit->setText(Unit(conversion));
  ui_->EdSpecimenLengthUnit->setText(Unit(conversion));
}

std::optional<SpecimenSize> TDialogSpecimen::size(QString& problem) const {
  SpecimenSize result;
  const struct {
    const QLineEdit* edit;
    const QString& shownText;
    double shownValue;
    double& side;
    i18n::Message range;
  } sides[] = {{ui_->EdSpecimenWidth, shownWidth_, shown_.width, result.width,
                i18n::Message::SpecimenWidthRange},
               {ui_->EdSpecimenLength, shownLength_, shown_.length, result.length,
                i18n::Message::SpecimenLengthRange}};
  for (const auto& s : sides) {
    // The text is trimmed, so surrounding spaces around an unchanged value still match the stored
    // text.
    const QString text = s.edit->text().trimmed();
    if (text == s.shownText) {
      s.side = s.shownValue;
      continue;
    }
    double shown = 0;
    try {
      shown = numbers::Parse(text);
    } catch (const ConversionError&) {
      // -1 stands for text that is no number. It goes on to the same validity check as a typed
      // value.
      shown = -1;
    }
    s.side = ToSI(UnitKind::Span, shown, conversion_);
    if (!IsValidSpecimenSide(s.side)) {
      // The arguments are the lower limit rounded up, the upper limit rounded down, the unit label
      // and the text as the user typed it.
      problem = i18n::Say(s.range).arg(Limit(kMinSpecimenSide, true),
                                       Limit(kMaxSpecimenSide, false), Unit(conversion_), text);
      return std::nullopt;
    }
  }
  return result;
}

}  // namespace orvik
