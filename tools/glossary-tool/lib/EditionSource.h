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

// Reads edition.json, key.json, glossary.tsv and packaging.json (when there is one) of an
// edition folder and checks them all.
// Throws EditionSourceError at the first fault.
EditionSource readEditionFolder(const QString& editionDir);

// Reads edition.json and key.json of an edition folder, and packaging.json when it has one.
EditionSettings readEditionFolderSettings(const QString& editionDir);

// Checks rows read from glossaryPath against the rules the settings add, then lays them out.
ArrangedGlossary arrangeEditionGlossary(const QString& glossaryPath,
                                        const std::vector<GlossaryRow>& rows,
                                        const EditionSettings& settings);

} // namespace glossary::tool
