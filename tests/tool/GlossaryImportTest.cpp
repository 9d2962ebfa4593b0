/*
 * Tests the import of term lists, TBX and tab-separated, into an edition's glossary.tsv. Some
 * tests call the library directly: a reader turns a file into an ImportedGlossary, and
 * editionGlossaryTsv checks it against the edition's settings and returns the bytes to write.
 * Others start the command-line tool as a separate process and look at its exit code, its error
 * output and the edition folder. Those tests have to copy the settings into the folder before the
 * tool runs. Each test works in its own temporary directory, which must outlive the paths taken
 * from it.
 */
#include "lib/GlossaryImport.h"

#include "lib/EditionSource.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryTsvReader.h"
#include "lib/InputLimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

// Writes the bytes as given: without the Text flag no line ending is translated, so the CRLF
// fixtures stay CRLF. The file is closed when the function returns, which flushes the content
// before a reader opens the path. Content ends at its first null character.
QString writeFixture(const QTemporaryDir& work, const char* name, const char* content) {
    const QString path = work.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// The settings of a two-language edition without a key, which the imported glossaries meet.
EditionSettings twoLanguageSettings() {
    return readEditionFolderSettings(QStringLiteral(TEST_EDITIONS_DIR "/notes"));
}

// An edition folder holding only the settings, for the glossary an import writes.
void copySettings(const QString& editionDir) {
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this function but not
    // the calling test.
    for (const char* name : {"edition.json", "key.json"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_EDITIONS_DIR "/notes/") + QLatin1String(name),
                                QDir(editionDir).filePath(QLatin1String(name))));
    }
}

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

// Runs the built tool with Italian as language 1 and English as language 2, and returns what it
// wrote to standard error. A run that takes longer than 30 seconds is recorded as a failure.
ToolRun runImport(const QString& format, const QString& file, const QString& editionDir) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH),
               {QStringLiteral("import"), QStringLiteral("--format"), format,
                QStringLiteral("--lang1"), QStringLiteral("it"), QStringLiteral("--lang2"),
                QStringLiteral("en"), file, editionDir});
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// Entry a has two Italian terms for one English term, and a definition with a line break and a
// backslash. Its language tags differ from the requested it and en by a region and by case. Entry
// b has no English and must be skipped. Entry c names English first, so the columns must follow
// the language and not the order in the file.
constexpr const char* MartifTbx = R"(<?xml version="1.0" encoding="UTF-8"?>
<martif type="TBX-Basic" xml:lang="en">
 <text><body>
  <termEntry id="a">
   <descrip type="definition">Part that turns
a shaft \ axle</descrip>
   <langSet xml:lang="it-IT"><tig><term>albero motore</term></tig><tig><term>asse</term></tig></langSet>
   <langSet xml:lang="EN"><tig><term>drive shaft</term></tig></langSet>
  </termEntry>
  <termEntry id="b">
   <langSet xml:lang="it"><tig><term>valvola</term></tig></langSet>
  </termEntry>
  <termEntry id="c">
   <langSet xml:lang="en-GB"><tig><term>bearing</term></tig></langSet>
   <langSet xml:lang="it"><tig><term>cuscinetto</term></tig></langSet>
  </termEntry>
 </body></text>
</martif>
)";

// The same content rules in the newer element names, under a default namespace. The definition of
// concept 1 follows its terms here instead of preceding them, and concept 3 is the one to skip,
// having German but no Italian.
constexpr const char* NewerTbx = R"(<?xml version="1.0"?>
<tbx type="TBX-Basic" style="dca" xml:lang="en" xmlns="urn:iso:std:iso:30042:ed-2">
 <text><body>
  <conceptEntry id="1">
   <langSec xml:lang="it"><termSec><term>albero motore</term></termSec></langSec>
   <langSec xml:lang="en"><termSec><term>drive shaft</term></termSec></langSec>
   <descrip type="definition">turns</descrip>
  </conceptEntry>
  <conceptEntry id="2">
   <langSec xml:lang="en"><termSec><term>bearing</term></termSec></langSec>
   <langSec xml:lang="it"><termSec><term>cuscinetto</term></termSec></langSec>
  </conceptEntry>
  <conceptEntry id="3">
   <langSec xml:lang="de"><termSec><term>Ventil</term></termSec></langSec>
   <langSec xml:lang="en"><termSec><term>valve</term></termSec></langSec>
  </conceptEntry>
 </body></text>
</tbx>
)";

TEST(GlossaryImport, ReadsBothTbxFormsAndSkipsEntriesMissingALanguage) {
    const QTemporaryDir work;
    struct Case {
        const char* content;
        const char* expected;
    };
    // The line break in the definition is written as \n and the backslash is doubled, which keeps
    // each pair on one line of the TSV. Both pairs of entry a repeat its notes. IDs count the
    // pairs written, so the skipped entry leaves no gap: cuscinetto gets 2 after albero motore and
    // asse.
    const Case cases[] = {
        {MartifTbx, "0\talbero motore\tdrive shaft\tPart that turns\\na shaft \\\\ axle\n"
                    "1\tasse\tdrive shaft\tPart that turns\\na shaft \\\\ axle\n"
                    "2\tcuscinetto\tbearing\t\n"},
        {NewerTbx, "0\talbero motore\tdrive shaft\tturns\n1\tcuscinetto\tbearing\t\n"}};
    for (const Case& tbx : cases) {
        const QString path = writeFixture(work, "terms.tbx", tbx.content);
        const ImportedGlossary glossary =
            readTbxGlossary(path, QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("it"));
        EXPECT_EQ(glossary.skippedEntries, 1);
        EXPECT_EQ(editionGlossaryTsv(path, glossary, twoLanguageSettings()),
                  QByteArray("id\tlang1\tlang2\tnotes\n") + tbx.expected);
    }
}

TEST(GlossaryImport, ReadsCatTsvWithOrWithoutHeader) {
    const QTemporaryDir work;
    // Three spellings of one glossary: no header, a header of language codes in mixed case, and a
    // header of column names with CRLF endings and an empty line. A row without a third field gets
    // empty notes.
    const char* const files[] = {
        "albero\tshaft\tmain one\nvalvola\tvalve\n",
        "IT\ten\nalbero\tshaft\tmain one\nvalvola\tvalve\n",
        "Source\tTarget\tComment\r\nalbero\tshaft\tmain one\r\n\r\nvalvola\tvalve\r\n",
    };
    for (const char* content : files) {
        const QString path = writeFixture(work, "terms.tsv", content);
        const ImportedGlossary glossary =
            readCatTsvGlossary(path, QStringLiteral("it"), QStringLiteral("en"));
        EXPECT_EQ(editionGlossaryTsv(path, glossary, twoLanguageSettings()),
                  QByteArray("id\tlang1\tlang2\tnotes\n0\talbero\tshaft\tmain one\n"
                             "1\tvalvola\tvalve\t\n"))
            << content;
    }
}

TEST(GlossaryImport, CommandWritesTheEditionGlossaryAndReportsSkippedEntries) {
    const QTemporaryDir work;
    const QString path = writeFixture(work, "terms.tbx", MartifTbx);
    copySettings(work.path());
    const ToolRun run = runImport(QStringLiteral("tbx"), path, work.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // A skipped entry is reported on standard error but does not make the run fail; here it is
    // entry b, which has no English term.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("skipped 1 "))) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("glossary.tsv"))));
}

TEST(GlossaryImport, RefusesBadInputNamingFileAndLineAndWritesNothing) {
    struct Case {
        const char* format;
        const char* content;
        const char* expectedError;
    };
    const Case cases[] = {
        {"tbx",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE martif [\n<!ENTITY x SYSTEM "
         "\"file:///etc/passwd\">\n]>\n<martif><text><body/></text></martif>\n",
         ":4: the DOCTYPE declares entities"},
        {"tbx", "<martif><text>\n<body>\n<termEntry>\n</body></text></martif>\n", ":4: "},
        {"tbx", "<martif><text><body></body></text></martif>\n", ": no usable term pairs"},
        {"tbx",
         "<martif><text><body><termEntry>\n<langSet xml:lang=\"it\"><tig><term>a\tb</term>"
         "</tig></langSet><langSet xml:lang=\"en\"><tig><term>x</term></tig></langSet>"
         "</termEntry></body></text></martif>\n",
         ":2: lang1 term holds the control character \\u0009 at position 2"},
        {"tsv", "albero\tshaft\nvalvola\tvalve\nalbero\taxle\n",
         ":3: language-1 term \"albero\" already appears on line 1"},
        {"tsv", "source\ttarget\nalbero\n", ":2: expected source, target"},
    };
    for (const Case& bad : cases) {
        // A new directory for each case, with the input kept outside the edition folder, so that
        // the folder's listing can be compared exactly.
        const QTemporaryDir work;
        const QString path = writeFixture(work, "input", bad.content);
        const QString editionDir = work.filePath(QStringLiteral("edition"));
        ASSERT_TRUE(QDir().mkpath(editionDir));
        copySettings(editionDir);
        const ToolRun run = runImport(QLatin1String(bad.format), path, editionDir);
        EXPECT_EQ(run.exitCode, 1) << bad.content;
        EXPECT_TRUE(run.errors.startsWith(path + QLatin1String(bad.expectedError)))
            << run.errors.toStdString();
        // Comparing the whole listing, hidden entries included, would also reveal a temporary or
        // partial file left behind by the refused import.
        EXPECT_EQ(
            QDir(editionDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({QStringLiteral("edition.json"), QStringLiteral("key.json")}))
            << bad.content;
    }
}

// Every rule break of an import is reported in one run, each at its line, so that the file
// can be put right at once; past the bound the import stops and says so.
TEST(GlossaryImport, ReportsEveryRuleBreakInOneRun) {
    const QTemporaryDir work;
    const QString path = writeFixture(work, "terms.tsv",
                                      "albero\tshaft\n"
                                      "4-fili\tfour-wire\n"
                                      "valvola\tvalve\n"
                                      "albero\taxle\n"
                                      "\xC3\x98rsted\toersted\n");
    const QString editionDir = work.filePath(QStringLiteral("edition"));
    ASSERT_TRUE(QDir().mkpath(editionDir));
    copySettings(editionDir);
    const ToolRun run = runImport(QStringLiteral("tsv"), path, editionDir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.split(u'\n', Qt::SkipEmptyParts),
              QStringList({path + QStringLiteral(":2: lang1 term \"4-fili\" does not begin with a "
                                                 "letter a to z after accent folding"),
                           path + QStringLiteral(":4: language-1 term \"albero\" already "
                                                 "appears on line 1"),
                           path + QString::fromUtf8(":5: lang1 term \"\xC3\x98rsted\" does not "
                                                    "begin with a letter a to z after accent "
                                                    "folding"),
                           path + QStringLiteral(": 3 problems")}))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(editionDir).filePath(QStringLiteral("glossary.tsv"))));
}

TEST(GlossaryImport, StopsReportingAtTheBound) {
    const QTemporaryDir work;
    ImportedGlossary glossary;
    // Each pair breaks one rule, a language 1 term that starts with a digit, so problems and lines
    // run in step and exceed the bound by 50. No file is read; the name t.tsv serves for the
    // messages.
    for (int line = 1; line <= ImportMaxReportedProblems + 50; ++line) {
        glossary.pairs.push_back(
            {QString::number(line), QStringLiteral("x%1").arg(line), QString(), line, line, line});
    }
    try {
        editionGlossaryTsv(QStringLiteral("t.tsv"), glossary, twoLanguageSettings());
        FAIL() << "the import was not refused";
    } catch (const EditionSourceError& error) {
        const QStringList lines = QString::fromUtf8(error.what()).split(u'\n');
        // One line for each problem up to the bound, then the closing notice. Line numbers start
        // at 1, so the last problem reported, at index bound - 1, carries the bound itself as its
        // line.
        ASSERT_EQ(lines.size(), ImportMaxReportedProblems + 1);
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral("t.tsv:1: lang1 term \"1\"")));
        EXPECT_TRUE(lines[ImportMaxReportedProblems - 1].startsWith(
            QStringLiteral("t.tsv:%1: ").arg(ImportMaxReportedProblems)));
        EXPECT_EQ(lines.back(), QStringLiteral("t.tsv: stopped after %1 problems; there may be "
                                               "more")
                                    .arg(ImportMaxReportedProblems));
        // An error that gathers many problems gives the line of the first one.
        EXPECT_EQ(error.line(), 1);
    }
}

// A German edition takes the terms its letters put into groups a to z, which the basic
// letters refuse.
TEST(GlossaryImport, GermanEditionTakesUmlautsAndSharpS) {
    const QTemporaryDir work;
    // The letters b and e are written as \x62\x65 because a hexadecimal escape takes every hex
    // digit that follows; written plainly, they would be read as part of \x9C.
    const QString path = writeFixture(work, "terms.tsv",
                                      "\xC3\x84nderung\tchange\n"
                                      "\xC3\x9C\x62\x65rstrom\tovercurrent\n"
                                      "\xC3\x96lkabel\toil-filled cable\n");
    const ImportedGlossary glossary =
        readCatTsvGlossary(path, QStringLiteral("de"), QStringLiteral("en"));
    EditionSettings german = twoLanguageSettings();
    // The same glossary is refused first under the unchanged settings, so the success below can
    // come from nothing but the language tag.
    EXPECT_THROW(editionGlossaryTsv(path, glossary, german), EditionSourceError);
    german.constants.Lang1Tag = QStringLiteral("de-DE");
    const QByteArray tsv = editionGlossaryTsv(path, glossary, german);
    // Parses the bytes just produced, which shows that the import's output is accepted as an
    // edition's glossary.
    const ArrangedGlossary arranged =
        arrangeEditionGlossary(path, parseGlossaryTsv(path, tsv), german);
    QString letters;
    for (const ArrangedFirstLetter& group : arranged.lang1FirstLetters) {
        letters += QChar(group.letter);
    }
    // Änderung, Ölkabel and Überstrom each open a group, in alphabetical order although Ü comes
    // before Ö in the file.
    EXPECT_EQ(letters, QStringLiteral("aou"));
}

} // namespace
} // namespace glossary::tool
