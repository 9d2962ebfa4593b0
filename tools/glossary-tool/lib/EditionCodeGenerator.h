#pragma once

#include "EditionSource.h"
#include "StoredTextMaker.h"

#include <QString>
#include <optional>
#include <string>

namespace glossary::tool {

// Why a name cannot be the C++ function name of a compiled-in edition, phrased to follow the
// name, or nothing when it can: a name beginning with a lower-case letter, of letters, digits
// and single underscores, at most SymbolMaxLength long, neither a keyword nor a name that
// the generated code or the headers it includes already use.
std::optional<QString> EditionSymbolProblem(const QString& symbol);

// The C++ source that compiles an edition into a program: static data for every record and
// text, and `const glossary::Edition& <symbol>()` in namespace glossary::editions. Terms and
// notes are written in stored form.
std::string GenerateEditionCode(const EditionSource& source, const StoredTextMaker& storedForm,
                                const QString& symbol);

} // namespace glossary::tool
