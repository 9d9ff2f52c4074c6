// The update check's own messages in the five languages.
#pragma once

#include <QString>

#include "model/orvik_types.h"

namespace orvik::i18n {

// What a check the user asked for says when no version came back: no connection, no
// answer in time, a refused certificate or an error status.
QString UpdateServerUnreachable(Language language);

}  // namespace orvik::i18n
