// Edit as layers.
#include "app/layers/layer_commands.h"

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/user_dialogs.h"
#include "driver/calculation.h"
#include "output/layer_words.h"

namespace orvik {

LayerCommands::LayerCommands(const CommandContext& context, std::function<void()> showLayersPage,
                             QObject* parent)
    : QObject(parent), context_(context), showLayersPage_(std::move(showLayersPage)) {}

void LayerCommands::editAsLayers() {
  Document& document = context_.document;
  // A construction that is already a layers stack needs no conversion; only the Layers page is
  // brought to the front.
  if (document.construction().Absorber() == TAbsorber::taLayers) {
    showLayersPage_();
    return;
  }
  // The current inputs are read and calculated first; when that does not succeed, nothing is
  // converted and the page stays where it is.
  if (!context_.calculate()) return;
  const Construction& model = document.construction();
  // Only a stack that already holds elements needs the user's agreement. An empty stack is
  // replaced without a question.
  if (!model.LayerElements().empty()) {
    const LayerWords& words = LayerWordsOf(context_.app.state.getLanguage());
    if (!context_.dialogs.askYesNo(&context_.window, QString::fromUtf8(words.replaceQuestion))) {
      return;
    }
  }
  // The converted construction replaces the current one. It is then shown and calculated, so the
  // Layers page opens with results.
  document.setConstruction(AsLayersConstruction(model));
  showLayersPage_();
  context_.calculate();
}

}  // namespace orvik
