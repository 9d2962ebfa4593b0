/*
 * Tests the tool's new command, which makes an edition folder from a termbase, by running the tool
 * and then reading the folder back with the library's own readers. One group of checks looks at
 * the result through verify, search and the stored settings; another compares an Italian–English
 * edition, and the measured text widths, with the shipped one. The last test covers refusals and
 * failures, after which nothing may be added to disk. The tests share runTool and
 * germanEnglishArguments, and keep their output in temporary folders.
 */
#include "lib/EditionFields.h"
#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/WindowFontMeasure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

const QString Termbases = QStringLiteral(TERMBASE_FIXTURES_DIR);
const QString ItEnEdition = QStringLiteral(IT_EN_EDITION_DIR);

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Keeps output and errors apart, since the tests check that a key appears in neither and compare
// the success output exactly.
ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// After the command and the folder come strict option and value pairs, each option once. The
// failure test depends on that order: it finds an option and overwrites the element after it.
QStringList germanEnglishArguments(const QString& dir, const QString& termbase) {
    return {QStringLiteral("new"),         dir,
            QStringLiteral("--lang1"),     QStringLiteral("de"),
            QStringLiteral("--lang2"),     QStringLiteral("en-GB"),
            QStringLiteral("--from"),      termbase,
            QStringLiteral("--publisher"), QStringLiteral("Testverlag"),
            QStringLiteral("--title1"),    QStringLiteral("Testglossar (De-En)"),
            QStringLiteral("--title2"),    QStringLiteral("Test Glossary (De-En)")};
}

// Returns the raw output and ignores the exit code. A hit is a line holding the two terms with a
// tab between them, so callers take the absence of a tab to mean that nothing was found.
QString search(const QString& dir, const QString& text) {
    return runTool({QStringLiteral("search"), dir, text}).output;
}

// From each kind of termbase, new makes an edition that verify passes and whose search
// finds every offered term, folded as a German reader expects, and nothing else.
TEST(NewCommand, MakesAnEditionWhoseSearchFindsEveryOfferedTerm) {
    struct Case {
        const char* termbase;
        // Passed to --notes-from; a null pointer leaves the option out, and HasNotes is then
        // expected to be 0.
        const char* notesFrom; // nullptr: no notes
        int pairs;
    };
    const Case cases[] = {
        {"concepts-v2.tbx", "en", 6},
        {"concepts-v3.tbx", "en", 6},
        {"concepts-v3.tbx", nullptr, 6},
        {"concepts.tsv", "tsv", 4},
    };
    for (const Case& made : cases) {
        SCOPED_TRACE(made.termbase);
        // A fresh parent for each case; the edition folder below it does not exist yet, as new
        // refuses one that holds anything.
        const QTemporaryDir work;
        const QString dir = work.filePath(QStringLiteral("de-en"));
        QStringList arguments =
            germanEnglishArguments(dir, Termbases + u'/' + QLatin1String(made.termbase));
        if (made.notesFrom != nullptr) {
            arguments << QStringLiteral("--notes-from") << QLatin1String(made.notesFrom);
        }
        const ToolRun run = runTool(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output, QStringLiteral("pairs: %1\n").arg(made.pairs));
        const ToolRun verify = runTool({QStringLiteral("verify"), dir});
        EXPECT_EQ(verify.exitCode, 0) << verify.errors.toStdString();

        // Typed without the umlaut, the query must still bring the accented term first. The next
        // check does the same for the sharp s, which has to match "ss".
        EXPECT_TRUE(search(dir, QStringLiteral("Laufer"))
                        .startsWith(QStringLiteral("L\u00E4ufer\trotor\n")));
        EXPECT_TRUE(search(dir, QStringLiteral("schliesser"))
                        .startsWith(QStringLiteral("Schlie\u00DFer\tmake contact\n")));
        EXPECT_TRUE(search(dir, QStringLiteral("RCD")).startsWith(QStringLiteral("RCD\t")));
        // These two queries must give no hit, unlike "RCD" above.
        EXPECT_FALSE(search(dir, QStringLiteral("FI-Schalter")).contains(u'\t'));
        EXPECT_FALSE(search(dir, QStringLiteral("earth leakage")).contains(u'\t'));

        const EditionSource edition = readEditionFolder(dir);
        EXPECT_EQ(edition.settings.constants.HasNotes, made.notesFrom != nullptr ? 1 : 0);
        // The new key is written, never shown.
        const EditionKeySettings& key = edition.settings.key;
        // The lengths are those the build command demands of a key: 20 hexadecimal digits and a
        // prefix of 10 characters.
        EXPECT_EQ(key.EditionKeyHex.size(), 20);
        EXPECT_EQ(key.PassPhrasePrefix.size(), 10);
        for (const QString& secret : {key.EditionKeyHex, key.PassPhrasePrefix}) {
            EXPECT_FALSE(run.output.contains(secret) || run.errors.contains(secret));
        }
        // The description in each interface language must state the number of pairs, 6 or 4 in
        // these cases.
        EXPECT_TRUE(edition.settings.constants.AboutDescIntA.contains(QString::number(made.pairs)));
        EXPECT_TRUE(edition.settings.constants.AboutDescIntB.contains(QString::number(made.pairs)));
        QFile glossary(QDir(dir).filePath(QStringLiteral("glossary.tsv")));
        ASSERT_TRUE(glossary.open(QIODevice::ReadOnly));
        const QByteArray tsv = glossary.readAll();
        EXPECT_FALSE(tsv.contains("Elektrotechnik")); // the subject field is no note
        EXPECT_FALSE(tsv.contains("foot switch"));    // en-US is not the edition's en-GB
    }
}

// The design's widths are what the window's font measures for them: every language name,
// and the English search button; the Italian button was laid out wider than its caption
// needs, which the measure allows.
TEST(NewCommand, MeasuresTheDesignWidthsOfTheItalianEnglishEdition) {
    QString problem;
    // On failure the optional is empty and `problem` holds the reason, so the test stops before
    // the font is used.
    const std::optional<WindowFontMeasure> font = WindowFontMeasure::load(problem);
    ASSERT_TRUE(font) << problem.toStdString();
    const EditionSettings itEn = readEditionFolderSettings(ItEnEdition);
    // Four language names are compared for equality, two from the interface strings and two from
    // the constants. A change in how the font is measured would therefore show up here as a
    // difference from the stored widths.
    EXPECT_EQ(font->languageNameWidth(itEn.interfaceA.OwnLanguageName),
              itEn.interfaceA.OwnLanguageNameWidth);
    EXPECT_EQ(font->languageNameWidth(itEn.interfaceB.OwnLanguageName),
              itEn.interfaceB.OwnLanguageNameWidth);
    EXPECT_EQ(font->languageNameWidth(itEn.constants.Lang2NameIntA),
              itEn.constants.Lang2NameWidthIntA);
    EXPECT_EQ(font->languageNameWidth(itEn.constants.Lang1NameIntB),
              itEn.constants.Lang1NameWidthIntB);
    EXPECT_EQ(font->searchButtonWidth(itEn.interfaceB.SearchButtonText),
              itEn.interfaceB.SearchButtonWidth);
    EXPECT_LE(font->searchButtonWidth(itEn.interfaceA.SearchButtonText),
              itEn.interfaceA.SearchButtonWidth);
    // The titles have no stored width to match; they just have to fit the room that the library
    // allows.
    EXPECT_LE(font->aboutTitleWidth(itEn.constants.AppTitleIntA), AboutTitleRoom);
    EXPECT_LE(font->aboutTitleWidth(itEn.constants.AppTitleIntB), AboutTitleRoom);
}

// An Italian–English edition made by new speaks exactly as the shipped one.
TEST(NewCommand, ItalianAndEnglishTextsAreTheShippedEditionsOwn) {
    const QTemporaryDir work;
    const QString dir = work.filePath(QStringLiteral("it-en"));
    // The shipped glossary's pairs as a CAT-tool list.
    QFile shippedGlossary(ItEnEdition + QStringLiteral("/glossary.tsv"));
    ASSERT_TRUE(shippedGlossary.open(QIODevice::ReadOnly));
    QByteArray pairs;
    // Skips the header, then keeps the second and third columns, the two terms, and drops the ID
    // and the notes. The final newline yields an empty last element with a single field, which the
    // size check below passes over.
    for (const QByteArray& line : shippedGlossary.readAll().split('\n').mid(1)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 3) {
            pairs += fields[1] + '\t' + fields[2] + '\n';
        }
    }
    const QString termbase = work.filePath(QStringLiteral("it-en.tsv"));
    QFile list(termbase);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(pairs);
    // Closing flushes the list to disk; the tool is another process and could otherwise read a
    // file that is still incomplete.
    list.close();
    const ToolRun run = runTool(
        {QStringLiteral("new"), dir, QStringLiteral("--lang1"), QStringLiteral("it"),
         QStringLiteral("--lang2"), QStringLiteral("en"), QStringLiteral("--from"), termbase,
         QStringLiteral("--format"), QStringLiteral("tsv"), QStringLiteral("--publisher"),
         QStringLiteral("Arcovolta Editrice"), QStringLiteral("--title1"),
         QStringLiteral("Glossario di Ingegneria Elettrica (Ita-Ing)"), QStringLiteral("--title2"),
         QStringLiteral("Glossary of Electrical Engineering (It-Eng)")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const EditionSettings made = readEditionFolderSettings(dir);
    const EditionSettings shipped = readEditionFolderSettings(ItEnEdition);
    for (const InterfaceField& field : interfaceStringFields()) {
        // Each field's member is a variant of pointers to members. Only the QString ones are
        // compared in this loop, as get_if gives null for other kinds; the widths that should
        // agree are checked separately below.
        if (const auto* text = std::get_if<QString InterfaceStrings::*>(&field.member)) {
            EXPECT_EQ(made.interfaceA.*(*text), shipped.interfaceA.*(*text)) << field.name;
            EXPECT_EQ(made.interfaceB.*(*text), shipped.interfaceB.*(*text)) << field.name;
        }
    }
    for (const auto member :
         {&EditionConstants::Lang2NameIntA, &EditionConstants::Lang1NameIntB,
          &EditionConstants::EditionKindIntA, &EditionConstants::EditionKindIntB}) {
        EXPECT_EQ(made.constants.*member, shipped.constants.*member);
    }
    EXPECT_EQ(made.constants.Lang2NameWidthIntA, shipped.constants.Lang2NameWidthIntA);
    EXPECT_EQ(made.constants.Lang1NameWidthIntB, shipped.constants.Lang1NameWidthIntB);
    // Only interface B's button is compared. The shipped width in interface A may be larger than
    // the measured one, so equality would not hold there.
    EXPECT_EQ(made.interfaceB.SearchButtonWidth, shipped.interfaceB.SearchButtonWidth);
    EXPECT_TRUE(made.constants.AboutDescIntA.contains(QLatin1String("319")));
    // The key is new and the tool's own, never the shipped edition's.
    EXPECT_NE(made.key.EditionKeyHex, shipped.key.EditionKeyHex);
}

// new makes a folder or nothing: an existing folder with anything in it is left as it was,
// and a run that fails leaves no folder behind.
TEST(NewCommand, RefusesAFolderInUseAndLeavesNothingWhenItFails) {
    const QTemporaryDir work;
    const QString used = work.filePath(QStringLiteral("used"));
    ASSERT_TRUE(QDir().mkpath(used));
    QFile mine(QDir(used).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    // The content must be on disk before the tool inspects the folder.
    mine.close();
    const ToolRun refused =
        runTool(germanEnglishArguments(used, Termbases + QStringLiteral("/concepts-v3.tbx")));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains(QLatin1String("exists and is not empty")))
        << refused.errors.toStdString();
    // Hidden entries are listed too, so a leftover file whose name begins with a dot would also
    // fail the comparison.
    EXPECT_EQ(QDir(used).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("notes.txt")});

    struct Failing {
        QString termbase;
        // A flat list of options and values that override those of germanEnglishArguments.
        QStringList extra;
        const char* error;
    };
    const QString badTbx = work.filePath(QStringLiteral("bad.tbx"));
    QFile bad(badTbx);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<martif><text><body><termEntry>\n<langSet xml:lang=\"de\"><tig><term>1 Ader</term>"
              "</tig></langSet><langSet xml:lang=\"en\"><tig><term>core</term></tig></langSet>"
              "</termEntry></body></text></martif>\n");
    bad.close();
    const Failing failures[] = {
        {badTbx, {}, "bad.tbx:2: "},
        {Termbases + QStringLiteral("/concepts-v3.tbx"),
         {QStringLiteral("--title2"),
          QStringLiteral("A Glossary of Electrical and Electronic Engineering Terms (De-En)")},
         "--title2: the title is "},
        {Termbases + QStringLiteral("/concepts-v3.tbx"),
         {QStringLiteral("--lang1"), QStringLiteral("nl")},
         "--lang1: no interface texts"},
    };
    for (const Failing& failing : failures) {
        // The parent "out" does not exist either, so new has two levels to create and none may
        // remain. As each failure must leave nothing behind, the same path serves for the next
        // case.
        const QString dir = work.filePath(QStringLiteral("out/de-en"));
        QStringList arguments = germanEnglishArguments(dir, failing.termbase);
        // Overrides replace a value in place, so no option is given twice. For "--title2" the
        // index is 12 and element 13 becomes the long title; for "--lang1" it is 2 and element 3
        // changes from "de" to "nl". An option absent from the defaults is skipped silently, so a
        // new case must use one that is already there.
        for (qsizetype at = 0; at + 1 < failing.extra.size(); at += 2) {
            const qsizetype index = arguments.indexOf(failing.extra[at]);
            if (index >= 0) {
                arguments[index + 1] = failing.extra[at + 1];
            }
        }
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QLatin1String(failing.error))) << run.errors.toStdString();
        // Checking the parent rather than the edition folder also catches an empty "out" left
        // behind.
        EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("out"))));
    }
}

} // namespace
} // namespace glossary::tool
