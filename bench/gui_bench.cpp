// Speed of a calculation with the full redisplay after a click (the main window on the
// offscreen platform, the real charts and tables).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/app_context.h"
#include "app/document/document.h"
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
