#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/DerivedValueChecks.h"
#include "lib/EditionCodeGenerator.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/OutputFile.h"
#include "lib/PrintableText.h"

#include <QDir>
#include <array>
#include <iostream>

namespace glossary::tool {

namespace {

struct BuildArguments {
    QString editionDir;
    QString outDir;
    QString symbol = QStringLiteral("compiledEdition");
};

constexpr std::array KnownOptions = {OptionSpec{"--symbol", true}};

std::optional<BuildArguments> parseArguments(const QStringList& arguments, QString& problem) {
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
    if (!line) {
        return std::nullopt;
    }
    if (line->positional.size() != 2) {
        problem = QStringLiteral("expected an edition folder and an output folder");
        return std::nullopt;
    }
    BuildArguments parsed;
    parsed.editionDir = line->positional[0];
    parsed.outDir = line->positional[1];
    if (line->has("--symbol")) {
        parsed.symbol = line->value("--symbol");
    }
    if (const std::optional<QString> symbolProblem = editionSymbolProblem(parsed.symbol)) {
        problem = QStringLiteral("--symbol \"%1\" %2").arg(parsed.symbol, *symbolProblem);
        return std::nullopt;
    }
    return parsed;
}

} // namespace

int runBuildCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<BuildArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return usageError(subcommandNamed("build"), problem);
    }
    try {
        const EditionSource source = readEditionFolder(parsed->editionDir);
        // Without a font in the tool the window draws another one, whose widths these are not.
        QString fontProblem;
        const std::optional<WindowFontMeasure> font = WindowFontMeasure::load(fontProblem);
        checkDerivedValues(parsed->editionDir, source, font ? &*font : nullptr);
        const StoredTextMaker storedForm{EditionKey(source.settings.key)};
        const std::string code = generateEditionCode(source, storedForm, parsed->symbol);
        const QString outputPath = QDir(parsed->outDir).filePath(parsed->symbol + ".cpp");
        if (!writeFileIfChanged(outputPath, code, problem, GeneratedCodeMark)) {
            std::cerr << printableUtf8(problem) << '\n';
            return 1;
        }
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
