// The Explore command.
#include "app/explore/explore_command.h"

#include "app/explore/explore_window.h"

namespace orvik {

ExploreCommands::ExploreCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

void ExploreCommands::open() {
  // The window is made once and parented to the main window, so later opens reuse it; Refresh
  // reloads the inputs from the construction as it now is before showing it.
  if (!window_) window_ = new ExploreWindow(context_, &context_.window);
  window_->Refresh();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace orvik
