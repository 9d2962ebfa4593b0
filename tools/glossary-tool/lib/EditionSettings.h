#pragma once

#include "edition/EditionConstants.h"
#include "edition/InterfaceStrings.h"

namespace glossary::tool {

// The settings of an edition folder: edition.json's constants and interface tables with the
// key settings of key.json.
struct EditionSettings {
    EditionConstants constants;
    InterfaceStrings interfaceA;
    InterfaceStrings interfaceB;

    bool hasKey() const { return !constants.EditionKeyHex.isEmpty(); }
};

} // namespace glossary::tool
