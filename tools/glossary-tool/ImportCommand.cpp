#include "Subcommand.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryImport.h"
#include "lib/OutputFile.h"

#include <QDir>
#include <iostream>
#include <optional>

namespace glossary::tool {

namespace {

struct ImportArguments {
    QString format;
    QString lang1;
    QString lang2;
    QString file;
    QString editionDir;
};

std::optional<ImportArguments> parseArguments(const QStringList& arguments, QString& problem) {
    ImportArguments parsed;
    QStringList positional;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        QString* option = argument == QLatin1String("--format")  ? &parsed.format
                          : argument == QLatin1String("--lang1") ? &parsed.lang1
                          : argument == QLatin1String("--lang2") ? &parsed.lang2
                                                                 : nullptr;
        if (option == nullptr) {
            positional.append(argument);
        } else if (index + 1 == arguments.size()) {
            problem = QStringLiteral("%1 needs a value").arg(argument);
            return std::nullopt;
        } else {
            *option = arguments[++index];
        }
    }
    if (parsed.format != QLatin1String("tbx") && parsed.format != QLatin1String("tsv")) {
        problem = QStringLiteral("--format must be tbx or tsv");
        return std::nullopt;
    }
    if (parsed.lang1.isEmpty() || parsed.lang2.isEmpty() || positional.size() != 2) {
        problem = QStringLiteral("expected --lang1 CODE, --lang2 CODE, a file and an edition "
                                 "folder");
        return std::nullopt;
    }
    parsed.file = positional[0];
    parsed.editionDir = positional[1];
    return parsed;
}

} // namespace

int RunImportCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<ImportArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return UsageError(SubcommandNamed("import"), problem);
    }
    if (!QDir(parsed->editionDir).exists()) {
        std::cerr << "no edition folder " << parsed->editionDir.toStdString() << '\n';
        return 1;
    }
    try {
        const ImportedGlossary glossary =
            parsed->format == QLatin1String("tbx")
                ? ReadTbxGlossary(parsed->file, parsed->lang1, parsed->lang2)
                : ReadCatTsvGlossary(parsed->file, parsed->lang1, parsed->lang2);
        const QString text = EditionGlossaryTsv(parsed->file, glossary);
        if (!WriteFileIfChanged(QDir(parsed->editionDir).filePath(QStringLiteral("glossary.tsv")),
                                text.toStdString(), problem)) {
            std::cerr << problem.toStdString() << '\n';
            return 1;
        }
        if (glossary.skippedEntries > 0) {
            std::cerr << parsed->file.toStdString() << ": skipped " << glossary.skippedEntries
                      << " entries without both languages\n";
        }
        std::cout << "pairs: " << glossary.pairs.size() << '\n';
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
