/*
 * Turns a TBX or TSV termbase into the glossary.tsv of an existing edition folder. The arguments
 * are checked first, then the folder and the file to be replaced, and only then are the edition's
 * settings read, because they decide which notes are kept and how the text is made. The whole new
 * text is built in memory before the single write near the end, so an error thrown on the way
 * leaves the old glossary.tsv as it was. Failures end with status 1.
 */
#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryImport.h"
#include "lib/OutputFile.h"
#include "lib/PrintableText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <iostream>
#include <optional>

#ifndef _WIN32
#include <cerrno>
#include <sys/stat.h>
#endif

namespace glossary::tool {

namespace {

// Handed out by parseArguments only when complete: format is then "tbx" or "tsv" and both language
// codes are non-empty.
struct ImportArguments {
    QString format;
    QString lang1;
    QString lang2;
    // Left unset when the option is absent, so that notesLanguageFor can tell no choice from a
    // given one.
    std::optional<QString> notesFrom; // "none" or a language tag, when given
    QString file;
    QString editionDir;
};

constexpr std::array KnownOptions = {OptionSpec{"--format", true}, OptionSpec{"--lang1", true},
                                     OptionSpec{"--lang2", true}, OptionSpec{"--notes-from", true}};

// On failure gives nothing and leaves the reason in problem, which the caller prints with the
// usage.
std::optional<ImportArguments> parseArguments(const QStringList& arguments, QString& problem) {
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
    if (!line) {
        return std::nullopt;
    }
    ImportArguments parsed;
    parsed.format = line->value("--format");
    parsed.lang1 = line->value("--lang1");
    parsed.lang2 = line->value("--lang2");
    // A missing --format ends here too, since its value is then neither word.
    if (parsed.format != QLatin1String("tbx") && parsed.format != QLatin1String("tsv")) {
        problem = QStringLiteral("--format must be tbx or tsv");
        return std::nullopt;
    }
    if (parsed.lang1.isEmpty() || parsed.lang2.isEmpty() || line->positional.size() != 2) {
        problem = QStringLiteral("expected --lang1 CODE, --lang2 CODE, a file and an edition "
                                 "folder");
        return std::nullopt;
    }
    if (line->has("--notes-from")) {
        if (parsed.format != QLatin1String("tbx")) {
            problem = QStringLiteral("--notes-from is for a TBX termbase; a TSV's third field "
                                     "is its notes");
            return std::nullopt;
        }
        parsed.notesFrom = line->value("--notes-from");
    }
    parsed.file = line->positional[0];
    parsed.editionDir = line->positional[1];
    return parsed;
}

// Why the edition folder cannot be used, in the system's words where it has them (a path too
// long, a folder that cannot be entered), or nothing.
std::optional<QString> editionFolderProblem(const QString& path) {
#ifndef _WIN32
    // stat is called for its errno alone; status is not looked at. A path that passes may still be
    // a plain file, which the isDir test below turns away.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return qt_error_string(errno);
    }
#endif
    // Except on Windows a missing path has already been reported above, so here it is mostly the
    // plain file that is caught.
    if (!QFileInfo(path).isDir()) {
        return QFileInfo::exists(path) ? QStringLiteral("not a folder")
                                       : QStringLiteral("no such folder");
    }
    return std::nullopt;
}

} // namespace

int runImportCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<ImportArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return usageError(subcommandNamed("import"), problem);
    }
    if (const std::optional<QString> folderProblem = editionFolderProblem(parsed->editionDir)) {
        std::cerr << printableUtf8(
                         EditionSourceError::located(parsed->editionDir, 0, *folderProblem))
                  << '\n';
        return 1;
    }
    const QString glossaryPath = QDir(parsed->editionDir).filePath(QStringLiteral("glossary.tsv"));
    // Asked before the termbase is read, so that a glossary.tsv that cannot be replaced is refused
    // before any import work.
    if (const std::optional<QString> refusal = replaceableFileProblem(glossaryPath)) {
        std::cerr << "glossary-tool: " << printableUtf8(*refusal) << '\n';
        return 1;
    }
    try {
        // The edition's settings decide its rules (one language or two, a key or none).
        const EditionSettings settings = readEditionFolderSettings(parsed->editionDir);
        const std::optional<QString> notesLanguage =
            notesLanguageFor(parsed->notesFrom, settings, parsed->lang1, problem);
        if (!notesLanguage) {
            return usageError(subcommandNamed("import"), problem);
        }
        // parseArguments lets only two formats through, so whatever is not tbx is tsv. The TSV
        // reader gets no notes language, as --notes-from was refused for it.
        ImportedGlossary glossary =
            parsed->format == QLatin1String("tbx")
                ? readTbxGlossary(parsed->file, parsed->lang1, parsed->lang2, *notesLanguage)
                : readCatTsvGlossary(parsed->file, parsed->lang1, parsed->lang2);
        // Must come before the text is made, which is built from the glossary as this call leaves
        // it; the count is kept for the notices.
        const int droppedNotes = dropNotesForEdition(glossary, settings);
        const QByteArray text = editionGlossaryTsv(parsed->file, glossary, settings);
        if (!writeFileIfChanged(glossaryPath, text.toStdString(), problem)) {
            std::cerr << printableUtf8(problem) << '\n';
            return 1;
        }
        // Notices wait until the write has succeeded and go to standard error, which leaves the
        // pairs line alone on standard output.
        for (const QString& notice : importNotices(parsed->file, glossary, droppedNotes)) {
            std::cerr << printableUtf8(notice) << '\n';
        }
        std::cout << "pairs: " << glossary.pairs.size() << '\n';
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
