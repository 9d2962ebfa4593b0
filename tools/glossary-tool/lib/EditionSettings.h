#pragma once

#include "edition/Edition.h"

namespace glossary::tool {

// The settings of an edition folder: edition.json's constants and interface tables with the
// key settings of key.json.
struct EditionSettings {
    EditionConstants constants;
    EditionKeySettings key;
    InterfaceStrings interfaceA;
    InterfaceStrings interfaceB;

    bool hasKey() const { return !key.EditionKeyHex.isEmpty(); }
};

} // namespace glossary::tool
