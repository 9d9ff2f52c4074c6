// Computations in the background.
#include "app/explore/explore_runs.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace orvik {

ExploreRuns::ExploreRuns(QObject* parent) : QObject(parent) {
  // One run at a time; its sweep spreads over the driver's threads.
  pool_.setMaxThreadCount(1);
}

ExploreRuns::~ExploreRuns() {
  // Cancel, then wait: the queued tasks capture `this`, so none may still be running once the
  // object is gone.
  if (cancel_) *cancel_ = true;
  pool_.waitForDone();
}

std::shared_ptr<std::atomic<bool>> ExploreRuns::StartRun() {
  // The old run's own flag is set before a fresh one replaces it; the old task holds its own
  // shared pointer, so it still sees the cancel.
  if (cancel_) *cancel_ = true;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  // run_ numbers the runs; every callback posted back compares the number it captured with run_
  // and drops itself once a newer run has started.
  ++run_;
  running_ = true;
  return cancel_;
}

void ExploreRuns::cancel() {
  if (cancel_) *cancel_ = true;
}

void ExploreRuns::startSweep(const Construction& base, const SweepGrid& grid,
                             std::size_t pageSize) {
  const std::shared_ptr<std::atomic<bool>> cancelled = StartRun();
  const quint64 run = run_;
  // The construction, grid and flag are copied into the task, so the window may change the
  // document while the sweep runs.
  pool_.start([this, base, grid, pageSize, cancelled, run] {
    QElapsedTimer timer;
    timer.start();
    SweepOptions options;
    options.pageSize = pageSize;
    options.withDepth = true;
    options.cancel = cancelled.get();
    const SweepOutcome outcome =
        RunSweep(base, grid, options, [&](std::size_t first, std::span<const PointRatings> page) {
          // The page is copied because the span is only valid during the callback; the copy
          // travels to this object's thread through the queued call.
          std::vector<PointRatings> points(page.begin(), page.end());
          QMetaObject::invokeMethod(
              this,
              [this, run, first, points = std::move(points)] {
                if (run == run_) emit sweepPage(first, points);
              },
              Qt::QueuedConnection);
        });
    const double seconds = static_cast<double>(timer.elapsed()) / 1000;
    QMetaObject::invokeMethod(
        this,
        [this, run, cancelled = outcome.cancelled, seconds] {
          // Only the run in hand clears running_, so the end of a replaced run never marks a newer
          // one as finished.
          if (run != run_) return;
          running_ = false;
          emit sweepFinished(cancelled, seconds);
        },
        Qt::QueuedConnection);
  });
}

void ExploreRuns::startTolerances(const Construction& base,
                                  const std::vector<ToleranceRange>& ranges,
                                  const ToleranceOptions& options) {
  const std::shared_ptr<std::atomic<bool>> cancelled = StartRun();
  const quint64 run = run_;
  pool_.start([this, base, ranges, options, cancelled, run] {
    ToleranceOptions o = options;
    o.cancel = cancelled.get();
    o.withBand = true;
    // Starting at -1 lets the first progress call always post.
    int shown = -1;
    o.progress = [&](int done) {
      // A few hundred updates at most, whatever the number of samples.
      const int step = std::max(1, options.samples / 200);
      if (done / step == shown) return;
      shown = done / step;
      QMetaObject::invokeMethod(
          this,
          [this, run, done] {
            if (run == run_) emit toleranceProgress(done);
          },
          Qt::QueuedConnection);
    };
    // The summary is empty when the run was cancelled.
    const std::optional<ToleranceSummary> summary = RunTolerances(base, ranges, o);
    QMetaObject::invokeMethod(
        this,
        [this, run, summary] {
          if (run != run_) return;
          running_ = false;
          emit toleranceFinished(summary);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace orvik
