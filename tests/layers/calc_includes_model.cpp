// Not part of any program: the acoustic library reaching up into the model layer. The
// build must refuse it, because each layer sees only the layers below it.
#include "model/construction.h"
