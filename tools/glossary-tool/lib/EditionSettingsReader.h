#pragma once

#include "EditionSettings.h"
#include "dictionary/EditionKey.h"

#include <QString>

namespace glossary::tool {

// Reads edition.json and key.json, and packaging.json unless its path is empty. Every setting
// is required and no unknown one is allowed; texts must be JSON strings and numbers integers
// in range. The key must be 20 hexadecimal digits and the prefix 10 ASCII letters or digits,
// or both empty. Throws EditionSourceError.
EditionSettings readEditionSettings(const QString& editionJsonPath, const QString& keyJsonPath,
                                    const QString& packagingJsonPath = QString());

// Reads a key.json on its own, or the same JSON from standard input when the path is "-",
// and makes the edition's key of it; the key must not be empty. Throws EditionSourceError.
EditionKey readEditionKey(const QString& keyJsonPath);

// The line of a JSON settings file where the member `name` is written, inside the member
// `section` when one is given (line 1 when it cannot be found), for a problem found later in
// a setting that was read well. Throws EditionSourceError when the file cannot be read.
int settingLineOf(const QString& jsonPath, const QString& section, const QString& name);

} // namespace glossary::tool
