#pragma once

#include "Subcommand.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace glossary::tool {

// The options of encrypt and decrypt: --prefix TEXT --key-hex HEX, then the texts.
struct KeyOptions {
    QString prefix;
    QString keyHex;
    QStringList texts;
};

// Parses and checks the options; on a problem prints it with the usage and gives nothing.
std::optional<KeyOptions> ParseKeyOptions(const Subcommand& command, const QStringList& arguments);

// Writes one text and a line end to standard output as UTF-8.
void PrintLine(const QString& text);

} // namespace glossary::tool
