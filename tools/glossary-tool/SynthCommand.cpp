#include "CommandLine.h"
#include "Subcommand.h"
#include "lib/DeferredInterruption.h"
#include "lib/EditionSourceError.h"
#include "lib/InputLimits.h"
#include "lib/OutputFile.h"
#include "lib/PrintableText.h"
#include "lib/SyntheticGlossary.h"
#include "lib/TextFile.h"

#include <QCryptographicHash>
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

constexpr int MostPairs = 1000000;

// What synth writes into its folder: the edition, and a manifest of it by which a later run
// knows the folder as its own, unchanged since.
const QStringList EditionFileNames = {QStringLiteral("edition.json"), QStringLiteral("key.json"),
                                      QStringLiteral("glossary.tsv")};
const QString ManifestName = QStringLiteral("synth-manifest.txt");
const QByteArray ManifestTitle =
    "glossary-tool synth wrote this folder and replaces it while these files are unchanged:\n";

QByteArray digestOf(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// "<SHA-256>  <name>" for each file, under the title.
QByteArray manifestOf(const QList<QByteArray>& contents) {
    QByteArray manifest = ManifestTitle;
    for (qsizetype index = 0; index < EditionFileNames.size(); ++index) {
        manifest += digestOf(contents[index]) + "  " + EditionFileNames[index].toUtf8() + '\n';
    }
    return manifest;
}

struct SynthArguments {
    int pairCount = 0;
    std::uint64_t seed = 0;
    QString outDir;
};

constexpr std::array KnownOptions = {OptionSpec{"--pairs", true}, OptionSpec{"--seed", true}};

std::optional<SynthArguments> parseArguments(const QStringList& arguments, QString& problem) {
    const std::optional<CommandLine> line = parseCommandLine(arguments, KnownOptions, problem);
    if (!line) {
        return std::nullopt;
    }
    if (!line->has("--pairs") || !line->has("--seed") || line->positional.size() != 1) {
        problem = QStringLiteral("expected --pairs N, --seed S and an output folder");
        return std::nullopt;
    }
    SynthArguments parsed;
    bool isNumber = false;
    parsed.pairCount = line->value("--pairs").toInt(&isNumber);
    if (!isNumber || parsed.pairCount < 1 || parsed.pairCount > MostPairs) {
        problem = QStringLiteral("--pairs must be a number from 1 to %1").arg(MostPairs);
        return std::nullopt;
    }
    parsed.seed = line->value("--seed").toULongLong(&isNumber);
    if (!isNumber || line->value("--seed").startsWith(u'-')) {
        problem = QStringLiteral("--seed must be a non-negative number");
        return std::nullopt;
    }
    // Cleaned, so that "out/." or "out/../out" name the folder they mean.
    parsed.outDir = QDir::cleanPath(line->positional.front());
    return parsed;
}

QByteArray keyJson(std::uint64_t seed) {
    SyntheticKey key = syntheticKeyFor(seed);
    QByteArray json = QByteArrayLiteral("{\"EditionKeyHex\": \"") + key.editionKeyHex.toLatin1() +
                      QByteArrayLiteral("\", \"PassPhrasePrefix\": \"") +
                      key.passPhrasePrefix.toLatin1() + QByteArrayLiteral("\"}\n");
    key.editionKeyHex.fill(u'0');
    key.passPhrasePrefix.fill(u'0');
    return json;
}

// The three files in memory, so that the time with files on disk is only the writing.
struct EditionFiles {
    QByteArray edition;
    QByteArray key;
    QByteArray glossary;

    ~EditionFiles() { key.fill('\0'); }
};

bool writeFile(const QDir& folder, const QString& name, const QByteArray& content,
               const QString& replacedFolder, QString& problem) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        problem = QStringLiteral("cannot write %1: %2").arg(file.fileName(), reasonOf(file));
        return false;
    }
    return takeOverOwnership(file.handle(), QDir(replacedFolder).filePath(name), false, problem) &&
           syncToDisk(file.handle(), file.fileName(), problem);
}

// Why the folder's edition files differ from what its manifest lists, or nothing.
std::optional<QString> changedSinceSynth(const QString& outDir) {
    const QDir folder(outDir);
    const auto notOwn = [&](const QString& why) {
        return QStringLiteral("%1 %2; synth replaces only a folder it wrote, unchanged since")
            .arg(outDir, why);
    };
    try {
        const QByteArray manifest = readInputBytes(folder.filePath(ManifestName), KeyJsonMaxBytes);
        QList<QByteArray> contents;
        for (const QString& name : EditionFileNames) {
            const QString path = folder.filePath(name);
            contents.append(QFileInfo::exists(path) ? readInputBytes(path, GlossaryTsvMaxBytes)
                                                    : QByteArray());
        }
        if (manifest != manifestOf(contents)) {
            return notOwn(QStringLiteral("holds files that differ from its %1").arg(ManifestName));
        }
    } catch (const EditionSourceError& error) {
        return notOwn(QStringLiteral("has no readable %1 (%2)").arg(ManifestName, error.problem()));
    }
    return std::nullopt;
}

// Why outDir may not be replaced, or nothing: it is absent, or a real folder holding no more
// than the files synth writes, each a regular file.
std::optional<QString> replaceProblem(const QString& outDir) {
    const QFileInfo target(outDir);
    const QString name = outDir.section(u'/', -1);
    if (name.isEmpty() || name == u"." || name == u".." || target.isRoot()) {
        return QStringLiteral("%1 names no folder synth could make; give a new folder's name")
            .arg(outDir);
    }
    if (target.isSymLink()) {
        return QStringLiteral("%1 is a symbolic link; synth replaces only a folder it made")
            .arg(outDir);
    }
    if (!target.exists()) {
        return std::nullopt;
    }
    if (!target.isDir()) {
        return QStringLiteral("%1 exists and is not a folder; it is left alone").arg(outDir);
    }
    const QFileInfoList entries = QDir(outDir).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const bool own =
            EditionFileNames.contains(entry.fileName()) || entry.fileName() == ManifestName;
        if (!own || entry.isSymLink() || !entry.isFile()) {
            return QStringLiteral("%1 holds %2, which synth did not write; it replaces only a "
                                  "folder holding nothing but edition.json, key.json, "
                                  "glossary.tsv and %3")
                .arg(outDir, entry.fileName(), ManifestName);
        }
    }
    // An empty folder holds nothing to lose.
    return entries.isEmpty() ? std::nullopt : changedSinceSynth(outDir);
}

// Removes a folder synth made: its own files by name (a link is removed, never followed),
// then the folder, which must then be empty.
bool removeEditionFolder(const QString& path) {
    for (const QString& name : EditionFileNames + QStringList{ManifestName}) {
        const QString file = QDir(path).filePath(name);
        if (QFileInfo(file).exists() && !QFile::remove(file)) {
            return false;
        }
    }
    return QDir().rmdir(path);
}

// The finished folder takes the place of an earlier one only once it is complete, so that an
// interrupted run never leaves an edition that looks whole, nor one that is gone.
bool moveIntoPlace(QTemporaryDir& staging, const QString& outDir, QString& problem) {
    const QString retired = staging.path() + QStringLiteral("-old");
    const bool replacing = QFileInfo::exists(outDir);
    if (replacing && !QDir().rename(outDir, retired)) {
        problem = QStringLiteral("cannot replace %1").arg(outDir);
        return false;
    }
    if (!QDir().rename(staging.path(), outDir)) {
        if (replacing) {
            QDir().rename(retired, outDir);
        }
        problem = QStringLiteral("cannot move the new edition to %1").arg(outDir);
        return false;
    }
    staging.setAutoRemove(false);
    if (replacing && !removeEditionFolder(retired)) {
        problem = QStringLiteral("the new edition is in place, but the old one is left in %1")
                      .arg(retired);
        return false;
    }
    return true;
}

#ifndef _WIN32
bool syncFolder(const QString& path, QString& problem) {
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = folder >= 0 && syncToDisk(folder, path, problem);
    if (folder >= 0) {
        ::close(folder);
    }
    return synced;
}

// The staging folder takes the place of outDir with outDir's owner and mode (a new folder's
// mode under the umask when there is none), not the 0700 of a temporary folder.
bool takeOverFolder(const QString& staging, const QString& outDir, QString& problem) {
    const int folder = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_CLOEXEC);
    const bool taken = folder >= 0 && takeOverOwnership(folder, outDir, true, problem) &&
                       syncToDisk(folder, staging, problem);
    if (folder >= 0) {
        ::close(folder);
    }
    return taken;
}
#else
bool syncFolder(const QString&, QString&) {
    return true;
}

bool takeOverFolder(const QString&, const QString&, QString&) {
    return true;
}
#endif

bool writeEdition(const QString& outDir, const EditionFiles& files, QString& problem) {
    const QFileInfo target(outDir);
    // Declared first, so that the staging folder and the folders made for it are gone before
    // an interruption that came meanwhile takes effect.
    const DeferredInterruption deferred;
    MadeFolders madeFolders;
    if (!madeFolders.make(target.absolutePath(), problem)) {
        problem = QStringLiteral("cannot create the folder of %1: %2").arg(outDir, problem);
        return false;
    }
    QTemporaryDir staging(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral("-XXXXXX"));
    if (!staging.isValid()) {
        problem =
            QStringLiteral("cannot make a folder beside %1: %2").arg(outDir, staging.errorString());
        return false;
    }
    const QDir folder(staging.path());
    const QString place = target.absoluteFilePath();
    const bool written =
        writeFile(folder, EditionFileNames[0], files.edition, place, problem) &&
        writeFile(folder, EditionFileNames[2], files.glossary, place, problem) &&
        writeFile(folder, EditionFileNames[1], files.key, place, problem) &&
        writeFile(folder, ManifestName, manifestOf({files.edition, files.key, files.glossary}),
                  place, problem) &&
        takeOverFolder(staging.path(), place, problem) && moveIntoPlace(staging, place, problem) &&
        syncFolder(target.absolutePath(), problem);
    if (written) {
        madeFolders.keep();
    }
    return written;
}

} // namespace

int runSynthCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<SynthArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return usageError(subcommandNamed("synth"), problem);
    }
    if (const std::optional<QString> refusal = replaceProblem(parsed->outDir)) {
        std::cerr << "glossary-tool: " << printableUtf8(*refusal) << '\n';
        return 1;
    }
    QFile edition(QStringLiteral(":/synth/edition.json"));
    if (!edition.open(QIODevice::ReadOnly)) {
        std::cerr << "glossary-tool: the edition template is missing from the tool\n";
        return 1;
    }
    const EditionFiles files{
        edition.readAll(), keyJson(parsed->seed),
        glossaryTsvText(syntheticGlossaryRows(parsed->pairCount, parsed->seed)).toUtf8()};
    if (!writeEdition(parsed->outDir, files, problem)) {
        std::cerr << "glossary-tool: " << printableUtf8(problem) << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
