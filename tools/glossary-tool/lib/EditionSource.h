#pragma once

#include "ArrangedGlossary.h"
#include "EditionSettings.h"

#include <QString>

namespace glossary::tool {

// An edition folder read, checked and laid out, its texts still plain.
struct EditionSource {
    EditionSettings settings;
    ArrangedGlossary glossary;
};

// Reads edition.json, key.json and glossary.tsv of an edition folder and checks them all.
// Throws EditionSourceError at the first fault.
EditionSource ReadEditionFolder(const QString& editionDir);

} // namespace glossary::tool
