#include "Subcommand.h"
#include "lib/EditionCodeGenerator.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/OutputFile.h"

#include <QDir>
#include <iostream>

namespace glossary::tool {

namespace {

struct BuildArguments {
    QString editionDir;
    QString outDir;
    QString symbol = QStringLiteral("compiledEdition");
};

std::optional<BuildArguments> parseArguments(const QStringList& arguments, QString& problem) {
    BuildArguments parsed;
    QStringList positional;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--symbol")) {
            if (index + 1 == arguments.size()) {
                problem = QStringLiteral("--symbol needs a name");
                return std::nullopt;
            }
            parsed.symbol = arguments[++index];
        } else {
            positional.append(arguments[index]);
        }
    }
    if (positional.size() != 2) {
        problem = QStringLiteral("expected an edition folder and an output folder");
        return std::nullopt;
    }
    if (!IsValidEditionSymbol(parsed.symbol)) {
        problem = QStringLiteral("\"%1\" is not a C++ identifier").arg(parsed.symbol);
        return std::nullopt;
    }
    parsed.editionDir = positional[0];
    parsed.outDir = positional[1];
    return parsed;
}

} // namespace

int RunBuildCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<BuildArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return UsageError(SubcommandNamed("build"), problem);
    }
    try {
        const EditionSource source = ReadEditionFolder(parsed->editionDir);
        const StoredTextMaker storedForm{EditionKey(source.settings.key)};
        const std::string code = GenerateEditionCode(source, storedForm, parsed->symbol);
        const QString outputPath = QDir(parsed->outDir).filePath(parsed->symbol + ".cpp");
        if (!WriteFileIfChanged(outputPath, code, problem)) {
            std::cerr << problem.toStdString() << '\n';
            return 1;
        }
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
