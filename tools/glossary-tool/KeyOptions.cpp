#include "KeyOptions.h"

#include "CommandLine.h"
#include "lib/EditionSourceError.h"
#include "lib/PrintableText.h"
#include "lib/TextFile.h"

#include <array>
#include <iostream>

namespace glossary::tool {

namespace {

constexpr std::array knownOptions = {OptionSpec{"--key", true}};

} // namespace

std::optional<KeyOptions> ParseKeyOptions(const Subcommand& command, const QStringList& arguments) {
    QString problem;
    const std::optional<CommandLine> line = ParseCommandLine(arguments, knownOptions, problem);
    if (!line) {
        UsageError(command, problem);
        return std::nullopt;
    }
    if (!line->has("--key")) {
        UsageError(command, QStringLiteral("expected --key KEY_JSON"));
        return std::nullopt;
    }
    const QString keyPath = line->value("--key");
    try {
        return KeyOptions{ReadEditionKey(keyPath), line->positional};
    } catch (const EditionSourceError& error) {
        // Named without its path: a key typed in place of the path must not reach the screen.
        // The problems name the setting, never its value.
        const QString source =
            keyPath == StandardInputPath ? SourceName(keyPath) : QStringLiteral("<--key file>");
        std::cerr << PrintableUtf8(
                         EditionSourceError::Located(source, error.line(), error.problem()))
                  << '\n';
        return std::nullopt;
    }
}

void PrintLine(const QString& text) {
    std::cout << PrintableUtf8(text) << '\n';
}

} // namespace glossary::tool
