// Edit as layers: the construction of the current fixed page turned into the same construction
// as a stack of elements on the Layers page (inner layer, outer layer, cloth, facing, on the
// same backing), whose results are the same. The way onto the Layers page for a user who knows
// the fixed pages.
#pragma once

#include <QObject>
#include <functional>

#include "app/commands/command_context.h"

namespace orvik {

class LayerCommands : public QObject {
  Q_OBJECT

 public:
  // `showLayersPage` brings the Layers page to the front.
  LayerCommands(const CommandContext& context, std::function<void()> showLayersPage,
                QObject* parent = nullptr);

  // Reads the inputs first (a field that is not a number stops it, as any calculation); a
  // stack the Layers page holds already is replaced only when the user agrees. Then the
  // construction is calculated again, as F9 would.
  void editAsLayers();

 private:
  CommandContext context_;
  std::function<void()> showLayersPage_;
};

}  // namespace orvik
