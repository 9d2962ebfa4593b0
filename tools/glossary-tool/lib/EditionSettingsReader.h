#pragma once

#include "EditionSettings.h"

#include <QString>

namespace glossary::tool {

// Reads edition.json and key.json. Every setting is required and no unknown one is allowed;
// texts must be JSON strings and numbers integers in range. The key must be 20 hexadecimal
// digits and the prefix 10 ASCII letters or digits, or both empty. Throws EditionSourceError.
EditionSettings ReadEditionSettings(const QString& editionJsonPath, const QString& keyJsonPath);

// The key of an edition: its two key.json settings, checked as above and not empty.
struct EditionKey {
    QString keyHex;
    QString prefix;
};

// Reads a key.json on its own, or the same JSON from standard input when the path is "-".
// Throws EditionSourceError.
EditionKey ReadEditionKey(const QString& keyJsonPath);

} // namespace glossary::tool
