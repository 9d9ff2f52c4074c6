// Tools ▸ Explore…: opens the Explore window (made at the first use, kept for the run) in
// front of the main window, showing the document's construction.
#pragma once

#include <QObject>

#include "app/commands/command_context.h"

namespace orvik {

class ExploreWindow;

class ExploreCommands : public QObject {
  Q_OBJECT

 public:
  explicit ExploreCommands(const CommandContext& context, QObject* parent = nullptr);

  void open();
  // The window, once it has been opened.
  ExploreWindow* window() const { return window_; }

 private:
  CommandContext context_;
  ExploreWindow* window_ = nullptr;
};

}  // namespace orvik
