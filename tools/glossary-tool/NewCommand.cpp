/*
 * Makes a new edition folder from a termbase so that it appears under its final name only when
 * complete. The request is parsed, the target name checked and the window font loaded before
 * makeNewEdition builds the files' contents in memory. writeEdition then writes them into a hidden
 * folder beside the target, checks them there and renames that folder into place. The helpers
 * share one problem string: the step that fails fills it and returns false, and runNewCommand
 * prints it and returns 1.
 */
#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/DeferredInterruption.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/NewEdition.h"
#include "lib/OutputFile.h"
#include "lib/PrintableText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <iostream>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glossary::tool {

namespace {

// Here true marks an option that takes a value, as all of these do. parseArguments looks the
// values up by the same spellings, so a new option has to be added in both places.
constexpr std::array KnownOptions = {
    OptionSpec{"--lang1", true},        OptionSpec{"--lang2", true},
    OptionSpec{"--from", true},         OptionSpec{"--format", true},
    OptionSpec{"--publisher", true},    OptionSpec{"--title1", true},
    OptionSpec{"--title2", true},       OptionSpec{"--notes-from", true},
    OptionSpec{"--package-name", true}, OptionSpec{"--version", true},
    OptionSpec{"--homepage", true},     OptionSpec{"--maintainer", true},
    OptionSpec{"--license", true},      OptionSpec{"--product-code", true},
};

// Keeps an option given with an empty value (an empty string) apart from one not given (nothing),
// which value() alone would blur.
std::optional<QString> optionalValue(const CommandLine& line, const char* name) {
    return line.has(name) ? std::optional(line.value(name)) : std::nullopt;
}

// On success returns the request and sets outDir; on failure sets problem and leaves outDir
// untouched.
std::optional<NewEditionRequest> parseArguments(const QStringList& arguments, QString& outDir,
                                                QString& problem) {
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
    if (!line) {
        return std::nullopt;
    }
    // An empty value counts as missing, and the first gap in list order is the one reported:
    // without --lang2 and --title1 the message names --lang2.
    for (const char* required :
         {"--lang1", "--lang2", "--from", "--publisher", "--title1", "--title2"}) {
        if (line->value(required).isEmpty()) {
            problem = QStringLiteral("%1 is required").arg(QLatin1String(required));
            return std::nullopt;
        }
    }
    if (line->positional.size() != 1) {
        problem = QStringLiteral("expected one edition folder to make");
        return std::nullopt;
    }
    NewEditionRequest request;
    request.lang1 = line->value("--lang1");
    request.lang2 = line->value("--lang2");
    request.termbase = line->value("--from");
    request.format = line->value("--format");
    // An empty format is let through and means that none was given; only the standard input case
    // below insists on one.
    if (!request.format.isEmpty() && request.format != u"tbx" && request.format != u"tsv") {
        problem = QStringLiteral("--format must be tbx or tsv");
        return std::nullopt;
    }
    if (request.termbase == u"-" && request.format.isEmpty()) {
        // Standard input can be read only once, so its format cannot be looked at first.
        problem = QStringLiteral("--format is required when the termbase is standard input");
        return std::nullopt;
    }
    request.publisher = line->value("--publisher");
    request.title1 = line->value("--title1");
    request.title2 = line->value("--title2");
    request.notesFrom = optionalValue(*line, "--notes-from");
    request.packageName = optionalValue(*line, "--package-name");
    request.version = optionalValue(*line, "--version");
    request.homepage = optionalValue(*line, "--homepage");
    request.maintainer = optionalValue(*line, "--maintainer");
    request.license = optionalValue(*line, "--license");
    request.productCode = optionalValue(*line, "--product-code");
    // Cleaned, so that "out/." names the folder it means.
    outDir = QDir::cleanPath(line->positional.front());
    return request;
}

// Why outDir cannot become the new edition, or nothing: it must be absent or an empty folder.
std::optional<QString> newFolderProblem(const QString& outDir) {
    // The tests go from the name to what stands there, and each relies on those before it. The
    // path is expected to be cleaned already, so that its last section is a real folder name.
    const QFileInfo target(outDir);
    // The part after the last slash: "out/med" gives "med", while "/" gives an empty name. The
    // staging folder is named after it and the rename needs it, so "." and ".." will not do.
    const QString name = outDir.section(u'/', -1);
    if (name.isEmpty() || name == u"." || name == u".." || target.isRoot()) {
        return QStringLiteral("%1 names no folder new could make; give a new folder's name")
            .arg(outDir);
    }
    // Tested before exists(), which follows links: a link to a missing target would otherwise pass
    // as an absent folder.
    if (target.isSymLink()) {
        return QStringLiteral("%1 is a symbolic link; new makes a new folder").arg(outDir);
    }
    if (!target.exists()) {
        return std::nullopt;
    }
    if (!target.isDir()) {
        return QStringLiteral("%1 exists and is not a folder; it is left alone").arg(outDir);
    }
    // Hidden and System entries are counted so that a folder holding only dot files is not taken
    // for empty; "." and ".." are left out because they would make every folder look full.
    if (!QDir(outDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System)) {
        return QStringLiteral("%1 exists and is not empty; new makes an edition only in a new "
                              "or empty folder, and leaves this one alone")
            .arg(outDir);
    }
    return std::nullopt;
}

// Writes one file into the staging folder. place is the final edition path, from which
// takeOverOwnership gets the name the file will have, while errors in writing name the staged
// file.
bool writeFile(const QDir& folder, const QString& name, const QByteArray& content,
               const QString& place, QString& problem) {
    QFile file(folder.filePath(name));
    // A short write counts as a failure, and flush hands Qt's buffer to the system, without which
    // syncToDisk could miss the last bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        problem = QStringLiteral("cannot write %1: %2").arg(file.fileName(), reasonOf(file));
        return false;
    }
    return takeOverOwnership(file.handle(), QDir(place).filePath(name), false, problem) &&
           syncToDisk(file.handle(), file.fileName(), problem);
}

#ifndef _WIN32
// The staging folder becomes the edition with a new folder's mode under the umask, not the
// 0700 of a temporary folder.
bool takeOverFolder(const QString& staging, const QString& place, QString& problem) {
    // A folder can be opened only for reading; the descriptor is what takeOverOwnership and
    // syncToDisk work on.
    const int folder = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_CLOEXEC);
    // Ownership is settled before the sync, so that the sync covers that change as well.
    const bool taken = folder >= 0 && takeOverOwnership(folder, place, true, problem) &&
                       syncToDisk(folder, staging, problem);
    if (folder >= 0) {
        ::close(folder);
    }
    return taken;
}
#else
// Answers true so that the chain in writeEdition goes on to the move.
bool takeOverFolder(const QString&, const QString&, QString&) {
    return true;
}
#endif

// The staged edition is checked as verify checks it before it takes its place, so that new
// never leaves a folder verify refuses; a fault names the file as it would be in outDir.
bool checkStaged(const QString& staging, const QString& outDir, QString& problem) {
    try {
        readEditionFolder(staging);
        return true;
    } catch (const EditionSourceError& error) {
        // Puts the final path for the temporary one: "/w/.med-a1B2c3/key.json" is shown as
        // "out/med/key.json" when outDir is "out/med".
        problem = QString::fromUtf8(error.what()).replace(staging, outDir);
        return false;
    }
}

// The edition takes the place of outDir (absent or an empty folder) only when complete: a
// failure leaves outDir as it was.
bool moveIntoPlace(QTemporaryDir& staging, const QString& outDir, QString& problem) {
    // Noted before the folder is removed, as it decides whether one must be put back if the rename
    // fails.
    const bool emptyFolderThere = QFileInfo(outDir).isDir();
    // rmdir removes only an empty folder, so a file that has appeared in it since newFolderProblem
    // looked stops the move and is kept.
    if (emptyFolderThere && !QDir().rmdir(outDir)) {
        problem = QStringLiteral("cannot replace the empty folder %1").arg(outDir);
        return false;
    }
    if (!QDir().rename(staging.path(), outDir)) {
        if (emptyFolderThere) {
            QDir().mkdir(outDir);
        }
        problem = QStringLiteral("cannot move the new edition to %1").arg(outDir);
        return false;
    }
    // The folder is now the edition and no longer the temporary object's to delete.
    staging.setAutoRemove(false);
    return true;
}

// Locals are destroyed in reverse order, and the cleanup leans on that: the staging folder goes
// first, then the parent folders made for it, and last the hold on interruptions.
bool writeEdition(const QString& outDir, const NewEditionFiles& files, QString& problem) {
    const QFileInfo target(outDir);
    // Declared first, so that the staging folder and the folders made for it are gone before
    // an interruption that came meanwhile takes effect.
    const DeferredInterruption deferred;
    MadeFolders madeFolders;
    // absolutePath() is the parent of the target: for "a/b/med" it is the path of "a/b", whose
    // missing folders are made here.
    if (!madeFolders.make(target.absolutePath(), problem)) {
        problem = QStringLiteral("cannot create the folder of %1: %2").arg(outDir, problem);
        return false;
    }
    // Made in the target's own parent, so that the final rename stays within one folder. For "med"
    // the name is ".med-" and six characters that Qt puts in place of the X's.
    QTemporaryDir staging(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral("-XXXXXX"));
    if (!staging.isValid()) {
        problem =
            QStringLiteral("cannot make a folder beside %1: %2").arg(outDir, staging.errorString());
        return false;
    }
    const QDir folder(staging.path());
    const QString place = target.absoluteFilePath();
    // The first step that fails ends the chain with its reason in problem. The check comes after
    // all four files are written, and the folder gets its wider mode only once the check has
    // passed, so key.json is staged in a private folder. The move must be last.
    const bool written =
        writeFile(folder, QStringLiteral("edition.json"), files.edition, place, problem) &&
        writeFile(folder, QStringLiteral("packaging.json"), files.packaging, place, problem) &&
        writeFile(folder, QStringLiteral("glossary.tsv"), files.glossary, place, problem) &&
        writeFile(folder, QStringLiteral("key.json"), files.key, place, problem) &&
        checkStaged(staging.path(), outDir, problem) &&
        takeOverFolder(staging.path(), place, problem) && moveIntoPlace(staging, place, problem);
    if (written) {
        // Without this call the parent folders made above would be taken away again, as they are
        // after a failure.
        madeFolders.keep();
    }
    return written;
}

} // namespace

int runNewCommand(const QStringList& arguments) {
    QString problem;
    QString outDir;
    const std::optional<NewEditionRequest> request = parseArguments(arguments, outDir, problem);
    if (!request) {
        return usageError(subcommandNamed("new"), problem);
    }
    // Refused before the font is loaded or the termbase read, so a bad target costs no work.
    if (const std::optional<QString> refusal = newFolderProblem(outDir)) {
        std::cerr << "glossary-tool: " << printableUtf8(*refusal) << '\n';
        return 1;
    }
    const std::optional<WindowFontMeasure> font = WindowFontMeasure::load(problem);
    if (!font) {
        std::cerr << "glossary-tool: cannot measure the interface texts: " << printableUtf8(problem)
                  << '\n';
        return 1;
    }
    try {
        // Nothing is on the disk yet: an EditionSourceError thrown here needs no cleanup. One
        // raised by the staged check is caught in checkStaged and comes back through problem.
        const NewEditionFiles files = makeNewEdition(*request, *font);
        if (!writeEdition(outDir, files, problem)) {
            std::cerr << "glossary-tool: " << printableUtf8(problem) << '\n';
            return 1;
        }
        // Printed only once the edition is in place, and on standard error, so that standard
        // output holds just the pairs line.
        for (const QString& notice : files.notices) {
            std::cerr << printableUtf8(notice) << '\n';
        }
        std::cout << "pairs: " << files.pairCount << '\n';
    } catch (const EditionSourceError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
