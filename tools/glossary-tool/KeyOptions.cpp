#include "KeyOptions.h"

#include "lib/KeySettings.h"

#include <iostream>

namespace glossary::tool {

std::optional<KeyOptions> ParseKeyOptions(const Subcommand& command, const QStringList& arguments) {
    KeyOptions options;
    bool prefixGiven = false;
    bool keyGiven = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool isOption =
            argument == QLatin1String("--prefix") || argument == QLatin1String("--key-hex");
        if (!isOption) {
            options.texts.append(argument);
            continue;
        }
        if (index + 1 == arguments.size()) {
            UsageError(command, QStringLiteral("%1 needs a value").arg(argument));
            return std::nullopt;
        }
        const bool isPrefix = argument == QLatin1String("--prefix");
        (isPrefix ? options.prefix : options.keyHex) = arguments[++index];
        (isPrefix ? prefixGiven : keyGiven) = true;
    }
    // The values are never echoed: they are the edition's key material.
    if (!prefixGiven || !IsPassPhrasePrefix(options.prefix)) {
        UsageError(command, QStringLiteral("--prefix must be 10 ASCII letters or digits"));
        return std::nullopt;
    }
    if (!keyGiven || !IsEditionKeyHex(options.keyHex)) {
        UsageError(command, QStringLiteral("--key-hex must be 20 hexadecimal digits"));
        return std::nullopt;
    }
    return options;
}

void PrintLine(const QString& text) {
    std::cout << text.toStdString() << '\n';
}

} // namespace glossary::tool
