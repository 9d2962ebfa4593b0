#pragma once

#include "edition/Edition.h"

namespace glossary::editions {

// editions/it-en, this program's Italian-English edition.
const Edition& itEnEdition();

} // namespace glossary::editions
