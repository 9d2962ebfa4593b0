#pragma once

#include "Subcommand.h"
#include "lib/EditionSettingsReader.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace glossary::tool {

// The options of encrypt and decrypt: --key KEY_JSON and the texts. The key is read from a
// key.json file, or from standard input when KEY_JSON is "-", never from the command line,
// where other users and the shell's history could see it; problems never show KEY_JSON.
struct KeyOptions {
    EditionKey key;
    QStringList texts;
};

// Parses the options and reads the key; on a problem prints it and gives nothing.
std::optional<KeyOptions> parseKeyOptions(const Subcommand& command, const QStringList& arguments);

// Writes one text and a line end to standard output as UTF-8, control and direction
// characters escaped.
void printLine(const QString& text);

} // namespace glossary::tool
