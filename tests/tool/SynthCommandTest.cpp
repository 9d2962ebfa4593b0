/*
 * Runs the built tool as a separate process with its synth command and checks the edition folder
 * it leaves behind. runSynth starts the process and hands back its exit code, and contentOf reads
 * a written file back as raw bytes for comparison. One test also feeds the folder through the
 * edition reader and the code generator, so the output has to be usable and not merely present.
 * The last test calls the row generator directly, without a process. The tests that run the tool
 * write into temporary directories of their own, so no state passes between them.
 */
#include "lib/EditionCodeGenerator.h"
#include "lib/EditionSource.h"
#include "lib/SyntheticGlossary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

// The wait is limited to 30 seconds. EXPECT is used because gtest's ASSERT macros need a function
// that returns void; after a timeout the calling test is marked failed and still gets an exit
// code.
int runSynth(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH),
               QStringList{QStringLiteral("synth")} + arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return tool.exitCode();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(SynthCommand, WritesAKeyedEditionThatBuilds) {
    const QTemporaryDir work;
    const QString editionDir = work.filePath(QStringLiteral("synth-50"));
    // An ASSERT, since everything below reads the folder that this run has to write.
    ASSERT_EQ(runSynth({QStringLiteral("--pairs"), QStringLiteral("50"), QStringLiteral("--seed"),
                        QStringLiteral("7"), editionDir}),
              0);

    const EditionSource source = readEditionFolder(editionDir);
    EXPECT_EQ(source.glossary.lang1Entries.size(), 50U);
    EXPECT_TRUE(source.settings.hasKey());
    EXPECT_GT(source.glossary.lang1FirstLetters.size(), 5U);
    const StoredTextMaker storedForm{EditionKey(source.settings.key)};
    EXPECT_FALSE(generateEditionCode(source, storedForm, QStringLiteral("synth50")).empty());
    // Only the finished folder is left behind, no staging folder beside it.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("synth-50")});
}

TEST(SynthCommand, SameSeedSameEditionOtherSeedOtherEdition) {
    const QTemporaryDir work;
    // Only the seed and the folder name vary. The glossary and the key come back joined, so one
    // comparison covers both files.
    const auto synth = [&](const char* seed, const char* name) {
        const QString dir = work.filePath(QLatin1String(name));
        EXPECT_EQ(runSynth({QStringLiteral("--pairs"), QStringLiteral("50"),
                            QStringLiteral("--seed"), QLatin1String(seed), dir}),
                  0);
        return contentOf(dir + QStringLiteral("/glossary.tsv")) +
               contentOf(dir + QStringLiteral("/key.json"));
    };
    const QByteArray first = synth("11", "a");
    EXPECT_EQ(synth("11", "b"), first);
    EXPECT_NE(synth("12", "c"), first);
}

TEST(SynthCommand, RefusesBadArgumentsAndWritesNothing) {
    const QTemporaryDir work;
    const QString editionDir = work.filePath(QStringLiteral("out"));
    // In order: a count of zero, a count that is no number, a missing seed and a negative seed.
    // All four name the same folder, so it must still be absent after each run.
    const QStringList cases[] = {
        {QStringLiteral("--pairs"), QStringLiteral("0"), QStringLiteral("--seed"),
         QStringLiteral("1"), editionDir},
        {QStringLiteral("--pairs"), QStringLiteral("x"), QStringLiteral("--seed"),
         QStringLiteral("1"), editionDir},
        {QStringLiteral("--pairs"), QStringLiteral("5"), editionDir},
        {QStringLiteral("--pairs"), QStringLiteral("5"), QStringLiteral("--seed"),
         QStringLiteral("-3"), editionDir},
    };
    for (const QStringList& arguments : cases) {
        EXPECT_EQ(runSynth(arguments), 1) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(QDir(editionDir).exists());
    }
}

TEST(SyntheticGlossary, TermsLookLikeAGlossary) {
    const std::vector<GlossaryRow> rows = syntheticGlossaryRows(2000, 3);
    bool sawAccent = false;
    bool sawSeveralWords = false;
    qsizetype longest = 0;
    for (const GlossaryRow& row : rows) {
        for (const QString& term : {row.lang1, row.lang2}) {
            ASSERT_GE(term.size(), 3) << term.toStdString();
            ASSERT_LE(term.size(), 46) << term.toStdString();
            ASSERT_TRUE(term.front() >= u'a' && term.front() <= u'z') << term.toStdString();
            ASSERT_FALSE(term.contains(u'\t') || term.endsWith(u' ')) << term.toStdString();
            sawAccent = sawAccent || term.contains(u'è') || term.contains(u'à');
            sawSeveralWords = sawSeveralWords || term.contains(u' ');
            longest = std::max(longest, term.size());
        }
    }
    EXPECT_TRUE(sawAccent);
    EXPECT_TRUE(sawSeveralWords);
    // With the upper bound checked in the loop, this shows that the limit of 46 is reached and not
    // just respected.
    EXPECT_EQ(longest, 46);
}

} // namespace
} // namespace glossary::tool
