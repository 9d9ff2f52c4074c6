// Speed of a calculation with the full redisplay after a click (the main window on the
// offscreen platform, the real charts and tables), and of painting a design map of the Explore
// window, which is repainted as each page of points arrives: it must fit in a frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/explore/sweep_plot.h"
#include "app/window/main_window.h"
#include "app/window/user_dialogs.h"

namespace orvik {
namespace {

void CalculateAndPresent(benchmark::State& state) {
  QtUserDialogs dialogs;
  AppContext app;
  Document document(app.state);
  MainWindow window(app, document, dialogs, MainWindow::Options{0});
  window.show();
  QApplication::processEvents();
  window.onActivate();
  for (auto _ : state) {
    window.calculate();
    // Laying out and painting the charts and tables is part of what the user waits for;
    // the charts do that work from the event loop.
    QApplication::processEvents();
    window.repaint();
  }
}
BENCHMARK(CalculateAndPresent)->Unit(benchmark::kMillisecond);

// A map of n × n points, all computed, painted at the window's size.
void PaintDesignMap(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Construction base;
  const SweepGrid grid{
      {{"inner.thickness", 0.02, 0.2, n, false}, {"inner.flowResistivity", 3000, 60000, n, true}}};
  std::vector<PointRatings> points;
  RunSweep(base, grid, {}, [&](std::size_t, std::span<const PointRatings> page) {
    points.insert(points.end(), page.begin(), page.end());
  });
  SweepPlot plot;
  plot.resize(940, 480);
  std::vector<SweepPlot::Axis> axes;
  for (const SweepAxis& a : grid.axes) axes.push_back({a, QStringLiteral("input"), 1});
  plot.setGrid(axes);
  plot.addPoints(0, points);
  plot.setCurrent(std::array<double, 2>{0.05, 7000});
  QImage image(plot.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    plot.render(painter, QRectF(QPointF(0, 0), plot.size()));
  }
}
BENCHMARK(PaintDesignMap)->Arg(41)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvik

int main(int argc, char** argv) {
  QTemporaryDir home;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
