#pragma once

#include <QString>

namespace glossary::tool {

// An edition key as written in key.json: 20 hexadecimal digits, either case.
bool isEditionKeyHex(const QString& text);

// A pass-phrase prefix: 10 ASCII letters or digits.
bool isPassPhrasePrefix(const QString& text);

} // namespace glossary::tool
