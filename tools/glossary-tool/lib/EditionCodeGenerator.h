#pragma once

#include "EditionSource.h"
#include "StoredTextMaker.h"

#include <QString>
#include <string>

namespace glossary::tool {

// Whether a name can be used as the C++ function name of a compiled-in edition.
bool IsValidEditionSymbol(const QString& symbol);

// The C++ source that compiles an edition into a program: static data for every record and
// text, and `const glossary::Edition& <symbol>()` in namespace glossary::editions. Terms and
// notes are written in stored form.
std::string GenerateEditionCode(const EditionSource& source, const StoredTextMaker& storedForm,
                                const QString& symbol);

} // namespace glossary::tool
