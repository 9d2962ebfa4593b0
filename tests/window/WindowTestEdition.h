#pragma once

#include "edition/Edition.h"

namespace glossary::test {

// An edition with this program's constants and both interface tables, but no glossary: enough
// to build the window and exercise its layout and texts. Tests change the constants to reach
// the other layouts.
Edition WindowTestEdition();

} // namespace glossary::test
