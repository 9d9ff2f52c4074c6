// How each variant is drawn on the absorption chart: twelve styles that stay apart on
// screen, in greyscale print and for readers with any common colour-vision deficiency. The
// colours are those of the Okabe–Ito palette (chosen to be told apart with deuteranopia,
// protanopia and tritanopia); since six colours alone are not twelve, and colours alone do
// not survive greyscale, every style also has a marker shape of its own (filled for the
// first six, open for the others) and the second six are dashed. Markers sit on every third
// band, shifted by style, so that the markers of curves that run close together do not hide
// each other.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <vector>

#include "app/charts/charts.h"
#include "app/document/variant_list.h"

namespace orvik {

enum class MarkerShape { Circle, Square, TriangleUp, Diamond, TriangleDown, Cross, Plus };

struct CurveStyle {
  QColor colour;
  Qt::PenStyle pen;
  MarkerShape marker;
  bool filled;
};

inline constexpr int kVariantStyleCount = VariantList::kMaxVariants;

// The style of that number (taken modulo the count).
const CurveStyle& VariantStyle(int style);
// The marker of a style, `size` pixels wide.
QImage VariantMarker(int style, int size);
// A legend-like sample of a style (a short line with its marker), for lists of variants.
QIcon VariantSwatch(int style);

// The chart curves of the variants, in the order of the list: the random-incidence curves,
// then, while the normal-incidence curve is shown, each variant's normal-incidence curve as
// a thin dotted line of its colour.
std::vector<AbsorptionChart::Overlay> VariantOverlays(const VariantList& variants, bool showNormal);
// The impedance loci of the variants, in the order of the list, in their styles.
std::vector<ImpedanceChart::Overlay> VariantImpedances(const VariantList& variants);

}  // namespace orvik
