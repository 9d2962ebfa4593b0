#include "KeyOptions.h"

#include "CommandLine.h"
#include "lib/EditionSourceError.h"
#include "lib/PrintableText.h"
#include "lib/TextFile.h"

#include <array>
#include <iostream>

namespace glossary::tool {

namespace {

constexpr std::array KnownOptions = {OptionSpec{"--key", true}};

} // namespace

std::optional<KeyOptions> parseKeyOptions(const Subcommand& command, const QStringList& arguments) {
    QString problem;
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
    if (!line) {
        usageError(command, problem);
        return std::nullopt;
    }
    if (!line->has("--key")) {
        usageError(command, QStringLiteral("expected --key KEY_JSON"));
        return std::nullopt;
    }
    const QString keyPath = line->value("--key");
    try {
        return KeyOptions{readEditionKey(keyPath), line->positional};
    } catch (const EditionSourceError& error) {
        // Named without its path: a key typed in place of the path must not reach the screen.
        // The problems name the setting, never its value.
        const QString source =
            keyPath == StandardInputPath ? sourceName(keyPath) : QStringLiteral("<--key file>");
        std::cerr << printableUtf8(
                         EditionSourceError::located(source, error.line(), error.problem()))
                  << '\n';
        return std::nullopt;
    }
}

void printLine(const QString& text) {
    std::cout << printableUtf8(text) << '\n';
}

} // namespace glossary::tool
