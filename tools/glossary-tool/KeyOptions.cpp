#include "KeyOptions.h"

#include "lib/EditionSourceError.h"

#include <iostream>

namespace glossary::tool {

std::optional<KeyOptions> ParseKeyOptions(const Subcommand& command, const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.front() != QLatin1String("--key")) {
        UsageError(command, QStringLiteral("expected --key KEY_JSON first"));
        return std::nullopt;
    }
    try {
        return KeyOptions{ReadEditionKey(arguments[1]), arguments.mid(2)};
    } catch (const EditionSourceError& error) {
        // The problems name the setting, never its value.
        std::cerr << error.what() << '\n';
        return std::nullopt;
    }
}

void PrintLine(const QString& text) {
    std::cout << text.toStdString() << '\n';
}

} // namespace glossary::tool
