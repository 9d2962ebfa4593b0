#include "Subcommand.h"
#include "lib/SyntheticGlossary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <optional>

namespace glossary::tool {

namespace {

constexpr int mostPairs = 1000000;

struct SynthArguments {
    int pairCount = 0;
    std::uint64_t seed = 0;
    QString outDir;
};

std::optional<SynthArguments> parseArguments(const QStringList& arguments, QString& problem) {
    SynthArguments parsed;
    bool hasPairs = false;
    bool hasSeed = false;
    QStringList positional;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool isPairs = argument == QLatin1String("--pairs");
        const bool isSeed = argument == QLatin1String("--seed");
        if (!isPairs && !isSeed) {
            positional.append(argument);
            continue;
        }
        if (index + 1 == arguments.size()) {
            problem = QStringLiteral("%1 needs a number").arg(argument);
            return std::nullopt;
        }
        bool isNumber = false;
        const QString& value = arguments[++index];
        if (isPairs) {
            parsed.pairCount = value.toInt(&isNumber);
            hasPairs = isNumber && parsed.pairCount >= 1 && parsed.pairCount <= mostPairs;
        } else {
            parsed.seed = value.toULongLong(&isNumber);
            hasSeed = isNumber;
        }
        if (!(isPairs ? hasPairs : hasSeed)) {
            problem = isPairs
                          ? QStringLiteral("--pairs must be a number from 1 to %1").arg(mostPairs)
                          : QStringLiteral("--seed must be a non-negative number");
            return std::nullopt;
        }
    }
    if (!hasPairs || !hasSeed || positional.size() != 1) {
        problem = QStringLiteral("expected --pairs N, --seed S and an output folder");
        return std::nullopt;
    }
    parsed.outDir = positional.front();
    return parsed;
}

bool writeFile(const QDir& folder, const QString& name, const QByteArray& content,
               QString& problem) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        problem = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

QByteArray keyJson(std::uint64_t seed) {
    SyntheticKey key = SyntheticKeyFor(seed);
    QByteArray json = QByteArrayLiteral("{\"EditionKeyHex\": \"") + key.editionKeyHex.toLatin1() +
                      QByteArrayLiteral("\", \"PassPhrasePrefix\": \"") +
                      key.passPhrasePrefix.toLatin1() + QByteArrayLiteral("\"}\n");
    key.editionKeyHex.fill(u'0');
    key.passPhrasePrefix.fill(u'0');
    return json;
}

bool writeEdition(const QDir& folder, const SynthArguments& parsed, QString& problem) {
    QFile edition(QStringLiteral(":/synth/edition.json"));
    if (!edition.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the edition template is missing from the tool");
        return false;
    }
    QByteArray key = keyJson(parsed.seed);
    const bool written =
        writeFile(folder, QStringLiteral("edition.json"), edition.readAll(), problem) &&
        writeFile(folder, QStringLiteral("key.json"), key, problem) &&
        writeFile(folder, QStringLiteral("glossary.tsv"),
                  GlossaryTsvText(SyntheticGlossaryRows(parsed.pairCount, parsed.seed)).toUtf8(),
                  problem);
    key.fill('\0');
    return written;
}

// The finished folder replaces any earlier one only once it is complete, so that a build
// interrupted half-way never leaves an edition that looks whole.
bool moveIntoPlace(QTemporaryDir& staging, const QString& outDir, QString& problem) {
    QDir existing(outDir);
    if (existing.exists() && !existing.removeRecursively()) {
        problem = QStringLiteral("cannot replace %1").arg(outDir);
        return false;
    }
    if (!QDir().rename(staging.path(), outDir)) {
        problem = QStringLiteral("cannot move the new edition to %1").arg(outDir);
        return false;
    }
    staging.setAutoRemove(false);
    return true;
}

} // namespace

int RunSynthCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<SynthArguments> parsed = parseArguments(arguments, problem);
    if (!parsed) {
        return UsageError(SubcommandNamed("synth"), problem);
    }
    const QFileInfo target(parsed->outDir);
    if (!QDir().mkpath(target.absolutePath())) {
        std::cerr << "cannot create the folder of " << parsed->outDir.toStdString() << '\n';
        return 1;
    }
    QTemporaryDir staging(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral("-XXXXXX"));
    if (!staging.isValid() || !writeEdition(QDir(staging.path()), *parsed, problem) ||
        !moveIntoPlace(staging, target.absoluteFilePath(), problem)) {
        std::cerr << (problem.isEmpty() ? staging.errorString() : problem).toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace glossary::tool
