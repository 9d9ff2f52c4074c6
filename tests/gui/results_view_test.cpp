// The results half on its own: the impedance chart's window and the click tags.
#include "app/results/results_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTabWidget>

#include "app/charts/charts.h"
#include "support/case_names.h"

namespace orvik {
namespace {

using testing::PrintTo;

struct AxisCase {
  const char* name;
  double maxRe, maxIm;
  double xMax, yMin, yMax;
};

class ImpedanceWindow : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ImpedanceWindow, TopEdgeFollowsTheLargestRealPart) {
  const AxisCase& c = GetParam();
  ResultsView view;
  CalculationResults r;
  for (int band = 1; band < kBandCount; ++band) r.SurfaceImpedance[band] = TComplex::From(1, 1);
  r.SurfaceImpedance[12] = TComplex::From(c.maxRe, 0);
  r.SurfaceImpedance[20] = TComplex::From(0, c.maxIm);
  view.Present(r, {});
  const ImpedanceChart* chart = view.impedanceChart();
  EXPECT_EQ(chart->axisMin(Qt::Horizontal), 0);
  EXPECT_EQ(chart->axisMax(Qt::Horizontal), c.xMax);
  EXPECT_EQ(chart->axisMin(Qt::Vertical), c.yMin);
  EXPECT_EQ(chart->axisMax(Qt::Vertical), c.yMax);
  EXPECT_EQ(chart->points(0).size(), 24);
}

// The top edge is the largest real part held to 10 … 30; the window spans that plus 10, or
// the largest imaginary part held to 10 … 30 where that is more.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpedanceWindow,
    ::testing::Values(AxisCase{"RealPartAboveThirty", 50, 5, 40, -10, 30},
                      AxisCase{"ImaginaryPartWidensTheWindow", 5, 25, 25, -15, 10},
                      AxisCase{"ImaginaryPartAboveThirty", 20, 35, 30, -10, 20},
                      AxisCase{"RealPartSetsTheTop", 12, 12, 22, -10, 12}),
    testing::CaseName());

TEST(ClickTags, ValueOnTheAbsorptionChartLabelOnTheImpedanceChart) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ResultsView view;
  view.resize(600, 500);
  view.show();
  CalculationResults r;
  for (int band = 1; band < kBandCount; ++band) {
    r.AlphaRandom[band] = band / 40.0;
    r.SurfaceImpedance[band] = TComplex::From(band, -band);
  }
  view.Present(r, {});
  view.impedanceChart()->PlotAlphaCircles();
  view.absorptionChart()->tagPoint(0, 4);  // band 8
  EXPECT_EQ(view.absorptionChart()->tagText(), "0.20");
  view.impedanceChart()->tagPoint(0, 4);  // band 8: 125 Hz
  EXPECT_EQ(view.impedanceChart()->tagText(), "125");
  view.impedanceChart()->tagPoint(5, 100);  // circle of 0.3
  EXPECT_EQ(view.impedanceChart()->tagText(), "0.30");
  view.impedanceChart()->tagPoint(14, 100);  // lower half of 0.3
  EXPECT_EQ(view.impedanceChart()->tagText(), "0.30");
  // A new presentation draws the chart anew: the tag goes.
  view.Present(r, {});
  EXPECT_EQ(view.absorptionChart()->tagText(), "");
}

// Red pixels in the column through x, within 8 pixels of y.
int RedPixelsAround(const QImage& image, int x, int y) {
  int n = 0;
  for (int dy = -8; dy <= 8; ++dy) {
    const QColor c = image.pixelColor(x, y + dy);
    if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++n;
  }
  return n;
}

TEST(AbsorptionChart, NormalIncidencePointsAreDiamonds) {
  AbsorptionChart chart;
  chart.resize(500, 400);
  AbsorptionChart::Curves curves;
  curves.random.fill(0.2);
  curves.normal = AbsorptionChart::Values{};
  curves.normal->fill(0.6);  // a flat line: one or two pixels high between its points
  chart.setCurves(curves);
  chart.show();
  QApplication::processEvents();
  const QImage image = chart.grab().toImage();
  const QPointF point = chart.positionOf(1, QPointF(10, 0.6));
  const QPointF between = chart.positionOf(1, QPointF(10.5, 0.6));
  EXPECT_GE(RedPixelsAround(image, int(point.x()), int(point.y())), 5);
  EXPECT_LE(RedPixelsAround(image, int(between.x()), int(between.y())), 3);
}

TEST(AlphaCircles, AreDrawnAsCirclesAtAnySizeOfTheChart) {
  ResultsView view;
  view.show();
  CalculationResults r;
  for (int band = 1; band < kBandCount; ++band) r.SurfaceImpedance[band] = TComplex::From(3, -2);
  view.Present(r, {});
  ImpedanceChart* chart = view.impedanceChart();
  chart->PlotAlphaCircles();
  // The axes span the same number of units; the plot must span the same number of pixels.
  view.pages()->setCurrentIndex(1);
  for (QSize size : {QSize(444, 540), QSize(800, 500), QSize(400, 800)}) {
    view.resize(size);
    QApplication::processEvents();
    EXPECT_NEAR(chart->plotAspect(), 1.0, 0.01) << size.width() << "x" << size.height() << " chart "
                                                << chart->width() << "x" << chart->height();
  }
}

TEST(AlphaCircles, LociOfConstantNormalAbsorption) {
  ImpedanceChart chart;
  chart.PlotAlphaCircles();
  for (int i = 1; i <= 9; ++i) {
    const double a = i / 10.0;
    const QList<QPointF> upper = chart.points(i + 2);
    const QList<QPointF> lower = chart.points(i + 11);
    ASSERT_EQ(upper.size(), 401);
    for (int j = 0; j <= 400; j += 37) {
      const double x = upper[j].x();
      const double y = upper[j].y();
      EXPECT_EQ(lower[j].y(), -y);
      if (y > 0) {
        // On the circle the normal-incidence absorption of x + iy is a.
        const double reflection = ((x - 1) * (x - 1) + y * y) / ((x + 1) * (x + 1) + y * y);
        EXPECT_NEAR(1 - reflection, a, 1e-9) << i << " " << j;
      }
    }
  }
}

}  // namespace
}  // namespace orvik
