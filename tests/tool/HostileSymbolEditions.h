#pragma once

#include "edition/Edition.h"

#include <vector>

namespace glossary::editions {

struct HostileSymbolEdition {
    const char* symbol;
    const Edition& (*compiled)();
};

// tests/editions/notes compiled under each hostile symbol of tests/tool/CMakeLists.txt.
std::vector<HostileSymbolEdition> hostileSymbolEditions();

} // namespace glossary::editions
