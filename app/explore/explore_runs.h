// The Explore window's computations off the window's thread: a sweep or a tolerance run of a
// copy of the construction, in a thread pool of its own (the sweep's points spread over the
// driver's threads), its pages, progress and outcome handed back through the window's event
// loop. A new run replaces the last; a cancel stops it at its next page or chunk; results of
// a run that was replaced or cancelled are dropped.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "driver/sweep.h"
#include "driver/tolerance_run.h"

namespace orvik {

class ExploreRuns : public QObject {
  Q_OBJECT

 public:
  explicit ExploreRuns(QObject* parent = nullptr);
  // Cancels what runs and waits for it.
  ~ExploreRuns() override;

  // `pageSize` points are handed back at a time.
  void startSweep(const Construction& base, const SweepGrid& grid, std::size_t pageSize);
  void startTolerances(const Construction& base, const std::vector<ToleranceRange>& ranges,
                       const ToleranceOptions& options);
  void cancel();
  bool running() const { return running_; }

 signals:
  void sweepPage(std::size_t first, const std::vector<orvik::PointRatings>& points);
  // `cancelled`: stopped before its end; `seconds` it took.
  void sweepFinished(bool cancelled, double seconds);
  void toleranceProgress(int done);
  // Nothing when cancelled.
  void toleranceFinished(const std::optional<orvik::ToleranceSummary>& summary);

 private:
  // The flag of the run in hand; each run has its own, so that one replaced keeps its own set.
  std::shared_ptr<std::atomic<bool>> StartRun();

  QThreadPool pool_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  quint64 run_ = 0;
  bool running_ = false;
};

}  // namespace orvik
