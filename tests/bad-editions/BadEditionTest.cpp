// Malformed edition folders given to glossary-tool: encodings, empty, truncated and missing
// files, columns and pair IDs, overlong terms, texts that cannot be put in a letter group,
// keys and settings of the wrong shape. Every one is refused by both "build" and "verify" with
// "file:line: problem", exit status 1, an empty standard output and not a single file written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray ValidGlossary = "id\tlang1\tlang2\tnotes\n"
                                 "0\tanodo\tanode\t\n"
                                 "1\tbatteria\tbattery\tuna riga\\nun'altra\n"
                                 "2\tcavo\tcable\t\n";

const QByteArray KeyedKey = "{\n"
                            "    \"EditionKeyHex\": \"0123456789abcdef0123\",\n"
                            "    \"PassPhrasePrefix\": \"Ab3De6Gh9J\"\n"
                            "}\n";

const QByteArray KeylessKey = "{\n"
                              "    \"EditionKeyHex\": \"\",\n"
                              "    \"PassPhrasePrefix\": \"\"\n"
                              "}\n";

// How a test edition is packaged; its publisher appears in the test editions' CopyrightLine.
const QByteArray ValidPackaging = R"json({
  "PackageName": "test-glossary",
  "ProgramName": "test-glossary",
  "AppId": "org.example.test.Glossary",
  "NameLang1": "Test Electrical Glossary (EN)",
  "NameLang2": "Test Electrical Glossary (EN)",
  "SummaryLang1": "Termini di prova",
  "SummaryLang2": "Test terms",
  "DescriptionLang1": "Un glossario di prova.",
  "DescriptionLang2": "A test glossary.",
  "KeywordsLang1": "glossario;prova",
  "KeywordsLang2": "glossary;test",
  "Publisher": "Test Editions",
  "Maintainer": "Test Editions <test@example.org>",
  "Homepage": "https://www.example.org/test/",
  "License": "MIT",
  "ReleaseDate": "2026-12-15",
  "Screenshot": "https://www.example.org/test/window.png"
}
)json";

// What one run of the tool left behind. Standard output stays as raw bytes, since the tests only
// look for emptiness or an ASCII line in it, while standard error is decoded because its messages
// can quote accented terms from the glossary.
struct ToolRun {
    // The starting value is neither 0 nor 1, the two statuses the tests expect, so a ToolRun that
    // was never filled in cannot pass for a success or a refusal.
    int exitCode = -1;
    QByteArray standardOutput;
    QString standardError;
};

// A valid two-language edition folder with a key in a temporary place, for one case to spoil.
class EditionFolder {
public:
    // Each folder starts from a fresh copy of the shared edition.json, so a case can spoil it
    // without touching the original. No packaging.json is written here: a test that needs one adds
    // it itself, or through packaged(). The check on opening is an EXPECT because GoogleTest's
    // ASSERT macros return from the function and cannot be used in a constructor.
    EditionFolder() {
        QFile edition(QStringLiteral(TEST_EDITIONS_DIR "/plain-one-language/edition.json"));
        EXPECT_TRUE(edition.open(QIODevice::ReadOnly));
        // Two languages, so that the glossary's two columns may differ.
        write("edition.json",
              edition.readAll().replace("\"LanguageCount\": 1", "\"LanguageCount\": 2"));
        write("key.json", KeyedKey);
        write("glossary.tsv", ValidGlossary);
    }

    // A file that cannot be opened gives the same empty result as an empty file. Callers that need
    // real content must notice this themselves, as replace() does by checking that the text to be
    // replaced is there.
    QByteArray read(const char* name) const {
        QFile file(pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Const because it changes the disk and not the object, which lets the tests and spoilers work
    // on a const folder. A failed ASSERT leaves only this function; the calling spoiler and test
    // carry on with the failure recorded.
    void write(const char* name, const QByteArray& content) const {
        QFile file(pathOf(name));
        // The file is opened without the Text flag, so bytes reach the disk exactly as given on
        // every platform. The invalid UTF-8 cases and the CRLF test depend on that. The file is
        // closed when the function returns, so the content is complete before the tool is started.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    // Fails the test if the file was not there, so a case for a missing file cannot pass merely
    // because its name is misspelt.
    void remove(const char* name) const { ASSERT_TRUE(QFile::remove(pathOf(name))); }

    // This is the folder name handed to the tool, while the expected message is built with
    // pathOf(). The two must agree as text, because the test compares the start of the message
    // character by character.
    QString path() const { return QDir::cleanPath(m_dir.path()); }
    QString pathOf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // The output folder lies inside the edition folder and is not created here. If a refused build
    // made it, "out" would therefore turn up as a new name in entries().
    QString outputPath() const { return m_dir.filePath(QStringLiteral("out")); }

    // Names at the top level are enough to notice output, because even an empty output folder adds
    // one. Hidden entries are asked for explicitly, as QDir leaves them out otherwise. The list
    // comes sorted by name, so two lists can be compared directly.
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QStringList buildArguments() const { return {QStringLiteral("build"), path(), outputPath()}; }
    QStringList verifyArguments() const { return {QStringLiteral("verify"), path()}; }

    // Starts the real program as a separate process and blocks until it ends, so no event loop is
    // needed. The output is collected by QProcess and read only afterwards.
    static ToolRun run(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
        // The limit is 120000 milliseconds, that is two minutes, and it also has to cover the
        // glossary with a line of 50 MB. A timeout is recorded as a failure but does not stop the
        // function, since ASSERT cannot be used where a value is returned.
        EXPECT_TRUE(tool.waitForFinished(120000));
        return {tool.exitCode(), tool.readAllStandardOutput(),
                QString::fromUtf8(tool.readAllStandardError())};
    }

private:
    // Owns the folder: QTemporaryDir deletes it with everything in it, the output folder included,
    // when the EditionFolder goes out of scope. It cannot be copied, which is why spoilers receive
    // the folder by reference.
    QTemporaryDir m_dir;
};

// How a case spoils the valid folder; it returns the content of the file it spoilt last (empty
// for a removed file) so that the expected line can be found in it.
using Spoiler = std::function<QByteArray(const EditionFolder&)>;

// Replaces every occurrence of the text, not just the first, so the text must be long enough to
// pick out one place. For example, PackageName and ProgramName have the same value in the valid
// packaging, and the cases tell them apart by including the start of the next line in the text.
Spoiler replace(const char* file, QByteArray from, QByteArray to) {
    return [=](const EditionFolder& folder) {
        QByteArray content = folder.read(file);
        // Without this check, a fragment that no longer occurs in the shared edition.json would
        // leave the folder valid, and the case would then fail further on with a puzzling message
        // about the exit status.
        EXPECT_TRUE(content.contains(from)) << from.toStdString();
        content.replace(from, to);
        folder.write(file, content);
        return content;
    };
}

// Writes the content whatever was in the file before. As a QByteArray it carries its own length,
// so it may hold zero bytes, as the UTF-16 case does.
Spoiler wholeFile(const char* file, QByteArray content) {
    return [=](const EditionFolder& folder) {
        folder.write(file, content);
        return content;
    };
}

// The share is a fraction of the size in bytes, not in lines or characters, so a cut can fall
// inside a row.
Spoiler truncate(const char* file, double share) {
    return [=](const EditionFolder& folder) {
        const QByteArray whole = folder.read(file);
        const QByteArray content = whole.left(static_cast<qsizetype>(whole.size() * share));
        folder.write(file, content);
        return content;
    };
}

// There is no content left in which to find a line, so cases with this spoiler use line(0) and
// expect a message that names the file alone.
Spoiler removeFile(const char* file) {
    return [=](const EditionFolder& folder) {
        folder.remove(file);
        return QByteArray();
    };
}

// The same spoiling in an edition that is packaged.
Spoiler packaged(Spoiler spoil) {
    // The valid packaging must be written before the inner spoiler runs. The other way round,
    // replace() would find no packaging.json to change, and the valid text would then overwrite
    // whatever had been spoilt. The inner spoiler's content is passed on, so the line is looked up
    // in the file it changed, which may also be edition.json.
    return [=](const EditionFolder& folder) {
        folder.write("packaging.json", ValidPackaging);
        return spoil(folder);
    };
}

// The same spoiling in an edition whose texts are stored plain.
Spoiler keyless(Spoiler spoil) {
    // The key is exchanged first, so the inner spoiler has the last word on every file and its
    // content is the one returned for finding the line.
    return [=](const EditionFolder& folder) {
        folder.write("key.json", KeylessKey);
        return spoil(folder);
    };
}

// A glossary whose second pair has a lang1 term of Length letters, made at test time.
Spoiler longTerm(qsizetype length) {
    // Only the length is captured, so the 50 MB term takes up memory while its own case runs and
    // not while the table of cases is built.
    return [=](const EditionFolder& folder) {
        const QByteArray content = "id\tlang1\tlang2\tnotes\n0\tanodo\tanode\t\n1\t" +
                                   QByteArray(length, 'b') + "\tbattery\t\n2\tcavo\tcable\t\n";
        folder.write("glossary.tsv", content);
        return content;
    };
}

// The line the message must name, found in the content of the spoilt file.
using LineOf = std::function<int(const QByteArray&)>;

LineOf line(int number) {
    return [=](const QByteArray&) {
        return number;
    };
}

// Meant for content that was cut off in the middle of a line: the line ends before the cut are
// counted and the unfinished line is added. Content ending in a line end would give the number
// after its last row.
LineOf lastLine() {
    return [](const QByteArray& spoilt) {
        return static_cast<int>(spoilt.count('\n')) + 1;
    };
}

LineOf lineWith(QByteArray anchor) {
    return [=](const QByteArray& spoilt) {
        const qsizetype at = spoilt.indexOf(anchor);
        EXPECT_GE(at, 0) << "no " << anchor.toStdString();
        return static_cast<int>(spoilt.left(at).count('\n')) + 1;
    };
}

// One row of the case table. The members are filled in by position, so their order must match the
// rows below.
struct BadEdition {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and made only of
    // ASCII letters, digits and underscores.
    const char* name;
    // Usually the file that is spoilt, but not necessarily: a change to LanguageCount in
    // edition.json can make a row of glossary.tsv wrong.
    const char* file; // the file the message must name
    Spoiler spoil;
    LineOf line;
    // Only the beginning of the message after "file:line: ", in UTF-8. A case may stop early, as
    // "bad JSON" does, when the rest of the message does not matter to it.
    const char* problem;
};

// GoogleTest finds this function through the namespace of BadEdition and uses it to print the
// parameter. Without it the struct, which has no output operator, would be shown as a dump of its
// bytes.
void PrintTo(const BadEdition& bad, std::ostream* out) {
    *out << bad.name;
}

class BadEditionFolder : public ::testing::TestWithParam<BadEdition> {};

// Runs once for each row of the table, with a new folder each time, so cases cannot affect one
// another. The order matters: spoil the folder, note its entries, work out the expected message,
// and only then run the tool.
TEST_P(BadEditionFolder, IsRefusedWithFileAndLineAndWritesNothing) {
    const BadEdition& bad = GetParam();
    const EditionFolder folder;
    const QByteArray spoilt = bad.spoil(folder);
    // Taken after the spoiling, because a spoiler may itself add packaging.json or remove a file;
    // only changes made by the tool should count.
    const QStringList entriesBefore = folder.entries();
    // A problem of the whole file (line 0) names the file alone.
    const int line = bad.line(spoilt);
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(folder.pathOf(bad.file)).arg(line)
                                   : folder.pathOf(bad.file);
    const QString expected = QStringLiteral("%1: %2").arg(place, QString::fromUtf8(bad.problem));

    // Both commands run on the same spoilt folder and must refuse it with the same message. This
    // works because a refused build leaves nothing behind that verify could meet.
    for (const QStringList& arguments : {folder.buildArguments(), folder.verifyArguments()}) {
        SCOPED_TRACE(arguments.front().toStdString());
        const ToolRun run = EditionFolder::run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // Output in the failure text is cut to 300 characters, so that a tool which echoed the 50
        // MB term would not flood the test log.
        EXPECT_TRUE(run.standardError.startsWith(expected))
            << "expected: " << expected.toStdString()
            << "\ngot: " << run.standardError.left(300).toStdString();
        // The comparison above only looks at the beginning, so this makes sure that the message
        // ends with its line and that no second problem or stack of details follows.
        EXPECT_EQ(run.standardError.count(u'\n'), 1) << "one line of message";
        EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.left(300).toStdString();
        EXPECT_EQ(folder.entries(), entriesBefore) << "a file was written";
    }
}

const QByteArray Pair2 = "1\tbatteria\tbattery\tuna riga\\nun'altra\n";

// A literal such as "an\xF2" "do" is split on purpose: a hexadecimal escape takes in all the
// hexadecimal digits that follow, so the d would become part of the byte. The UTF-16 content needs
// its size of 6, because its zero bytes would otherwise end the string early. Each case should
// break one rule only, since the tool must print a single message. The function at the end uses
// the name of the row as the test name in place of a running number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadEditionFolder,
    ::testing::Values(
        // Encodings.
        BadEdition{"InvalidUtf8", "glossary.tsv", replace("glossary.tsv", "cavo", "cav\xC3\x28"),
                   lineWith("cav"), "invalid UTF-8"},
        BadEdition{"OverlongUtf8", "glossary.tsv", replace("glossary.tsv", "cavo", "cav\xC0\xAF"),
                   line(4), "invalid UTF-8"},
        BadEdition{"EncodedSurrogate", "glossary.tsv",
                   replace("glossary.tsv", "cavo", "cav\xED\xA0\x80"), line(4), "invalid UTF-8"},
        BadEdition{"BeyondUnicode", "glossary.tsv",
                   replace("glossary.tsv", "cable", "cab\xF4\x90\x80\x80"), line(4),
                   "invalid UTF-8"},
        BadEdition{"Latin1Text", "glossary.tsv",
                   replace("glossary.tsv", "anodo",
                           "an\xF2"
                           "do"),
                   line(2), "invalid UTF-8"},
        BadEdition{"Utf16File", "glossary.tsv",
                   wholeFile("glossary.tsv", QByteArray("\xFF\xFEi\0d\0", 6)), line(1),
                   "invalid UTF-8"},
        BadEdition{"InvalidUtf8InSettings", "edition.json",
                   replace("edition.json", "Test Editions",
                           "Test \xE9"
                           "ditions"),
                   line(22), "invalid UTF-8"},
        BadEdition{"InvalidUtf8InKey", "key.json", replace("key.json", "Ab3De6", "Ab3D\xE9"),
                   line(3), "invalid UTF-8"},
        // Empty, truncated and missing files.
        BadEdition{"EmptyGlossary", "glossary.tsv", wholeFile("glossary.tsv", ""), line(1),
                   "the header must be"},
        BadEdition{"BadHeader", "glossary.tsv", replace("glossary.tsv", "lang2\tnotes", "lang2"),
                   lineWith("id"), "the header must be"},
        BadEdition{"HeaderOnly", "glossary.tsv",
                   wholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n"), line(1),
                   "the glossary has no pairs"},
        BadEdition{"GlossaryCutInAPair", "glossary.tsv", truncate("glossary.tsv", 0.6), line(3),
                   "missing columns"},
        BadEdition{"GlossaryCutInACharacter", "glossary.tsv",
                   wholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n0\tperch\xC3"), line(2),
                   "invalid UTF-8"},
        BadEdition{"EmptySettings", "edition.json", wholeFile("edition.json", ""), line(1),
                   "bad JSON"},
        BadEdition{"SettingsCutInHalf", "edition.json", truncate("edition.json", 0.5), lastLine(),
                   "bad JSON"},
        BadEdition{"EmptyKeyFile", "key.json", wholeFile("key.json", ""), line(1), "bad JSON"},
        BadEdition{"MissingGlossary", "glossary.tsv", removeFile("glossary.tsv"), line(0),
                   "cannot read the file"},
        BadEdition{"MissingKeyFile", "key.json", removeFile("key.json"), line(0),
                   "cannot read the file"},
        // Terms: length, letter groups and what a plain edition would show.
        BadEdition{"EmptyLang1Term", "glossary.tsv", replace("glossary.tsv", "\tcavo\t", "\t\t"),
                   lineWith("2\t\t"), "empty lang1 term"},
        BadEdition{"EmptyLang2Term", "glossary.tsv", replace("glossary.tsv", "\tcable\t", "\t\t"),
                   lineWith("cavo"), "empty lang2 term"},
        BadEdition{"TermOverLengthLimit", "glossary.tsv", longTerm(201), line(3),
                   "lang1 term too long: 201 UTF-16 code units, at most 200"},
        BadEdition{"FiftyMegabyteLine", "glossary.tsv", longTerm(50 * 1024 * 1024), line(3),
                   "lang1 term too long: 52428800 UTF-16 code units, at most 200"},
        BadEdition{"NoLetterAfterFolding", "glossary.tsv",
                   replace("glossary.tsv", "cable", "3-core cable"), lineWith("cavo"),
                   "lang2 term \"3-core cable\" does not begin with a letter a to z after "
                   "accent folding"},
        BadEdition{"TermBeginsWithUnfoldedAccent", "glossary.tsv",
                   replace("glossary.tsv", "anodo", "\xC3\xB2nodo"), line(2),
                   "lang1 term \"\xC3\xB2nodo\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithEmoji", "glossary.tsv",
                   replace("glossary.tsv", "battery", "\xF0\x9F\x94\x8B battery"), line(3),
                   "lang2 term \"\xF0\x9F\x94\x8B battery\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithSpace", "glossary.tsv",
                   replace("glossary.tsv", "\tcavo", "\t cavo"), line(4),
                   "lang1 term \" cavo\" does not begin with a letter a to z"},
        BadEdition{"BadNotesEscape", "glossary.tsv",
                   replace("glossary.tsv", "\\nun'altra", "\\tun'altra"), lineWith("batteria"),
                   "bad escape in notes"},
        BadEdition{"MarkerInKeylessText", "glossary.tsv",
                   keyless(replace("glossary.tsv", "una riga", "una#13#10riga")),
                   lineWith("batteria"), "\"#13#10\" would be shown as a line break"},
        BadEdition{"OneLanguageWithTwoTerms", "glossary.tsv",
                   replace("edition.json", "\"LanguageCount\": 2,", "\"LanguageCount\": 1,"),
                   line(2), "an edition with one language repeats the lang1 term"},
        // Rows and IDs.
        BadEdition{"MissingColumn", "glossary.tsv",
                   replace("glossary.tsv", Pair2, "1\tbatteria\tbattery\n"), lineWith("batteria"),
                   "missing columns"},
        BadEdition{"ExtraColumn", "glossary.tsv",
                   replace("glossary.tsv", Pair2, "1\tbatteria\tbattery\t\tx\n"),
                   lineWith("batteria"), "extra columns"},
        BadEdition{"BlankLineBetweenPairs", "glossary.tsv",
                   replace("glossary.tsv", Pair2, "\n" + Pair2), line(3),
                   "missing columns: 1 of 4"},
        BadEdition{"DuplicateId", "glossary.tsv", replace("glossary.tsv", "2\tcavo", "1\tcavo"),
                   lineWith("cavo"), "duplicate pair ID 1 (first on line 3)"},
        BadEdition{"DuplicateIdFarApart", "glossary.tsv",
                   replace("glossary.tsv", "2\tcavo", "0\tcavo"), line(4),
                   "duplicate pair ID 0 (first on line 2)"},
        BadEdition{"IdOutOfRange", "glossary.tsv", replace("glossary.tsv", "2\tcavo", "3\tcavo"),
                   lineWith("cavo"), "pair ID 3 out of range 0 to 2"},
        BadEdition{"IdNotDecimal", "glossary.tsv", replace("glossary.tsv", "2\tcavo", "2a\tcavo"),
                   lineWith("cavo"), "pair ID \"2a\" is not a decimal number"},
        BadEdition{"NegativeId", "glossary.tsv", replace("glossary.tsv", "2\tcavo", "-2\tcavo"),
                   line(4), "pair ID \"-2\" is not a decimal number"},
        BadEdition{"IdTooLongForANumber", "glossary.tsv",
                   replace("glossary.tsv", "2\tcavo", "99999999999\tcavo"), line(4),
                   "pair ID \"99999999999\" is not a decimal number"},
        // Keys.
        BadEdition{"ShortKey", "key.json", wholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdef012",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})"),
                   lineWith("EditionKeyHex"), "EditionKeyHex must be 20 hexadecimal digits"},
        BadEdition{"KeyNotHex", "key.json", wholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdefghij",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})"),
                   lineWith("EditionKeyHex"), "EditionKeyHex must be 20 hexadecimal digits"},
        BadEdition{"ShortPrefix", "key.json", wholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdef0123",
    "PassPhrasePrefix": "Ab3De6Gh9"
})"),
                   lineWith("PassPhrasePrefix"),
                   "PassPhrasePrefix must be 10 ASCII letters or digits"},
        BadEdition{"PrefixWithNonAscii", "key.json",
                   replace("key.json", "Ab3De6Gh9J", "Ab3De6Gh9\xC3\xA9"), line(3),
                   "PassPhrasePrefix must be 10 ASCII letters or digits"},
        BadEdition{"KeyWithoutPrefix", "key.json", replace("key.json", "\"Ab3De6Gh9J\"", "\"\""),
                   line(1), "EditionKeyHex and PassPhrasePrefix must both be set or both be empty"},
        BadEdition{"KeyAsNumber", "key.json",
                   replace("key.json", "\"0123456789abcdef0123\"", "123456789"), line(2),
                   "setting \"EditionKeyHex\" must be a JSON string"},
        BadEdition{"MissingKeySetting", "key.json",
                   wholeFile("key.json", "{\n    \"EditionKeyHex\": \"0123456789abcdef0123\"\n}\n"),
                   line(1), "missing setting \"PassPhrasePrefix\""},
        BadEdition{"UnknownKeySetting", "key.json",
                   replace("key.json", "\n}", ",\n    \"Salt\": \"x\"\n}"), lineWith("Salt"),
                   "unknown setting \"Salt\""},
        // Settings of the wrong shape.
        BadEdition{"SettingsNotAnObject", "edition.json", wholeFile("edition.json", "[1, 2]\n"),
                   line(1), "bad JSON: the file must hold one object"},
        BadEdition{"BadJson", "edition.json",
                   replace("edition.json", "\"MaxResults\": 2000,", "\"MaxResults\": 20 00,"),
                   lineWith("MaxResults"), "bad JSON"},
        BadEdition{"UnknownConstant", "edition.json",
                   replace("edition.json", "\"MaxResults\": 2000,",
                           "\"MaxResults\": 2000,\n        \"MaxRows\": 10,"),
                   lineWith("MaxRows"), "unknown setting \"MaxRows\" in \"constants\""},
        BadEdition{"MissingConstant", "edition.json",
                   replace("edition.json", "\"MaxResults\": 2000,", ""), lineWith("\"constants\""),
                   "missing setting \"MaxResults\" in \"constants\""},
        BadEdition{"ConstantOfWrongType", "edition.json",
                   replace("edition.json", "\"MaxResults\": 2000,", "\"MaxResults\": \"2000\","),
                   lineWith("MaxResults"), "setting \"MaxResults\" must be a whole number"},
        BadEdition{"LanguageCountThree", "edition.json",
                   replace("edition.json", "\"LanguageCount\": 2", "\"LanguageCount\": 3"),
                   line(15), "LanguageCount must be 1 or 2"},
        // Packaging.
        BadEdition{"PackagingBadJson", "packaging.json",
                   packaged(replace("packaging.json", "\"MIT\",", "\"MIT\"")),
                   lineWith("ReleaseDate"), "bad JSON"},
        BadEdition{"PackagingUnknownSetting", "packaging.json",
                   packaged(replace("packaging.json", "\"License\"", "\"Licence\"")),
                   lineWith("Licence"), "unknown setting \"Licence\""},
        BadEdition{"PackagingMissingSetting", "packaging.json",
                   packaged(replace("packaging.json", "  \"License\": \"MIT\",\n", "")), line(1),
                   "missing setting \"License\""},
        BadEdition{"PackageNameWithCapitals", "packaging.json",
                   packaged(replace("packaging.json", "\"test-glossary\",\n  \"ProgramName",
                                    "\"Test_Glossary\",\n  \"ProgramName")),
                   lineWith("PackageName"), "PackageName must be a Debian package name"},
        BadEdition{"ProgramNameWithSlash", "packaging.json",
                   packaged(replace("packaging.json", "\"test-glossary\",\n  \"AppId",
                                    "\"bin/test\",\n  \"AppId")),
                   lineWith("ProgramName"), "ProgramName must be a file name"},
        BadEdition{"AppIdWithHyphen", "packaging.json",
                   packaged(replace("packaging.json", "test.Glossary", "test-glossary.Glossary")),
                   lineWith("AppId"), "AppId must be a reverse domain name"},
        BadEdition{
            "AppIdOfTwoParts", "packaging.json",
            packaged(replace("packaging.json", "org.example.test.Glossary", "example.Glossary")),
            lineWith("AppId"), "AppId must be a reverse domain name"},
        BadEdition{
            "LanguageTagWithScript", "edition.json",
            packaged(replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"en-Latn\"")),
            lineWith("Lang1Tag"), "Lang1Tag must be a language with an optional region"},
        BadEdition{
            "NameWithSlash", "packaging.json",
            packaged(replace("packaging.json", "\"NameLang2\": \"Test Electrical Glossary (EN)\"",
                             "\"NameLang2\": \"Test Electrical Glossary (It/En)\"")),
            lineWith("NameLang2"), "NameLang2 must be 1 to 100 characters without"},
        BadEdition{"SummaryWithFullStop", "packaging.json",
                   packaged(replace("packaging.json", "Test terms", "Test terms.")),
                   lineWith("SummaryLang2"), "SummaryLang2 must be 1 to 79 characters"},
        BadEdition{"DescriptionOnTwoLines", "packaging.json",
                   packaged(replace("packaging.json", "A test glossary.", "A test\\r\\nglossary.")),
                   lineWith("DescriptionLang2"), "DescriptionLang2 must be one line"},
        BadEdition{"MaintainerWithoutAddress", "packaging.json",
                   packaged(replace("packaging.json", " <test@example.org>", "")),
                   lineWith("Maintainer"), "Maintainer must be a name and an e-mail address"},
        BadEdition{"HomepageOverHttp", "packaging.json",
                   packaged(replace("packaging.json", "https://www.example.org/test/\"",
                                    "http://www.example.org/test/\"")),
                   lineWith("Homepage"), "Homepage must be an https address"},
        BadEdition{"LicenceAsSentence", "packaging.json",
                   packaged(replace("packaging.json", "\"MIT\"", "\"the MIT licence\"")),
                   lineWith("License"), "License must be an SPDX licence identifier"},
        BadEdition{"NoSuchReleaseDate", "packaging.json",
                   packaged(replace("packaging.json", "2026-12-15", "2026-02-30")),
                   lineWith("ReleaseDate"), "ReleaseDate must be a date YYYY-MM-DD"},
        BadEdition{"PublisherNotInCopyrightLine", "packaging.json",
                   packaged(replace("packaging.json", "\"Test Editions\"", "\"Other Editions\"")),
                   lineWith("Publisher"), "Publisher must appear in the edition's CopyrightLine"},
        BadEdition{"VersionNotNumbers", "edition.json",
                   packaged(replace("edition.json", "\"2.0.07\"", "\"2.0.7-beta\"")),
                   lineWith("VersionNumber"), "VersionNumber must be one to three numbers"},
        BadEdition{"VersionFieldTooLarge", "edition.json",
                   packaged(replace("edition.json", "\"2.0.07\"", "\"2.0.65536\"")),
                   lineWith("VersionNumber"), "VersionNumber must be one to three numbers"},
        BadEdition{"VersionLetterOfTwo", "edition.json",
                   packaged(replace("edition.json", "\"VersionLetter\": \"t\"",
                                    "\"VersionLetter\": \"tt\"")),
                   lineWith("VersionLetter"), "VersionLetter must be empty or one letter a to z"},
        BadEdition{"LanguageWithoutLetterRules", "edition.json",
                   replace("edition.json", "\"Lang2Tag\": \"en\"", "\"Lang2Tag\": \"nl-BE\""),
                   lineWith("Lang2Tag"),
                   "Lang2Tag \"nl-BE\" is a language whose letters are not known; the known "
                   "languages are it, en, de, fr, es"},
        BadEdition{"LanguageNameForTag", "edition.json",
                   replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"English\""),
                   lineWith("Lang1Tag"),
                   "Lang1Tag \"English\" is not a language tag such as \"de\" or \"de-AT\""},
        // Values derived from the rest of the edition, which a person would otherwise have to
        // notice.
        BadEdition{"AboutTextWithAnotherPairCount", "edition.json",
                   replace("edition.json", "A small one-language test glossary.",
                           "A glossary of 319 terms."),
                   lineWith("AboutDescIntA"),
                   "AboutDescIntA states the number 319, but the glossary holds 3 pairs"},
        BadEdition{"NameWidthFarTooWide", "edition.json",
                   replace("edition.json", "\"OwnLanguageNameWidth\": 44",
                           "\"OwnLanguageNameWidth\": 4800"),
                   lineWith("OwnLanguageNameWidth"),
                   "OwnLanguageNameWidth is 4800, but \"English\" needs 44 pixels in the "
                   "window's font; it must be 44 to 48"},
        BadEdition{
            "NameWidthTooNarrow", "edition.json",
            replace("edition.json", "\"Lang2NameWidthIntA\": 44", "\"Lang2NameWidthIntA\": 30"),
            lineWith("Lang2NameWidthIntA"),
            "Lang2NameWidthIntA is 30, but \"English\" needs 44 pixels"},
        BadEdition{
            "SearchButtonTooNarrow", "edition.json",
            replace("edition.json", "\"SearchButtonWidth\": 57", "\"SearchButtonWidth\": 40"),
            lineWith("SearchButtonWidth"),
            "SearchButtonWidth is 40, but \"Search\" needs 57 pixels"},
        BadEdition{"NotesPaneWiderThanItsPanel", "edition.json",
                   replace("edition.json", "\"NotesPaneWidth\": 298", "\"NotesPaneWidth\": 4800"),
                   lineWith("NotesPaneWidth"),
                   "NotesPaneWidth is 4800 pixels; the notes pane has room for 100 to 303"},
        BadEdition{"TitleCutOffInAboutPanel", "edition.json",
                   replace("edition.json", "\"AppTitleIntA\": \"Test Electrical Glossary (EN)\"",
                           "\"AppTitleIntA\": \"Test Glossary of Electrical and Electronic "
                           "Engineering (EN)\""),
                   lineWith("AppTitleIntA"), "AppTitleIntA is 3"},
        BadEdition{"LanguagesSwappedAgainstInterface", "edition.json",
                   replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"de\""),
                   lineWith("OwnLanguageName"),
                   "OwnLanguageName \"English\" names another language than Lang1Tag \"de\""},
        BadEdition{
            "PackageNameNotTheTitle", "packaging.json",
            packaged(replace("packaging.json", "\"NameLang1\": \"Test Electrical Glossary (EN)\"",
                             "\"NameLang1\": \"Glossario di Ingegneria Elettrica\"")),
            lineWith("NameLang1"),
            "NameLang1 must be the edition's AppTitleIntA \"Test Electrical Glossary "
            "(EN)\""},
        BadEdition{"PackageOfAnotherLanguagePair", "packaging.json",
                   packaged(replace("packaging.json", "\"test-glossary\",\n  \"ProgramName",
                                    "\"test-glossary-it-en\",\n  \"ProgramName")),
                   lineWith("PackageName"),
                   "PackageName names the languages it and en, but the edition's are en and en"}),
    [](const ::testing::TestParamInfo<BadEdition>& caseInfo) { return caseInfo.param.name; });

// The counterpart of the cases above: the valid folder builds, with a byte-order mark and CRLF
// line ends, and an unchanged result leaves the generated file alone.
TEST(ValidEditionFolder, BuildsWithByteOrderMarkAndCrlfAndIsRewrittenOnlyWhenChanged) {
    const EditionFolder folder;
    // Works on a copy, so the shared constant stays as it is. Only real line ends are changed; the
    // escape in the notes is a backslash and a letter and is not touched.
    QByteArray crlf = ValidGlossary;
    crlf.replace("\n", "\r\n");
    // The byte-order mark comes directly before the "id" of the header, so a tool that took it for
    // text would refuse the header.
    folder.write("glossary.tsv", "\xEF\xBB\xBF" + crlf);

    ToolRun run = EditionFolder::run(folder.buildArguments());
    // Stops the test here if the build failed, because the checks that follow need the generated
    // file.
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString generated =
        QDir(folder.outputPath()).filePath(QStringLiteral("compiledEdition.cpp"));
    ASSERT_TRUE(QFile::exists(generated));
    // A successful build must leave exactly one file, so a forgotten temporary or backup file
    // would be noticed as well.
    EXPECT_EQ(QDir(folder.outputPath()).entryList(QDir::Files).size(), 1);

    // With write permission gone, opening the file for writing fails for an ordinary user. The
    // second build can then only succeed by comparing the content first and leaving the file
    // alone, and exit status 0 is how the test sees it.
    QFile::setPermissions(generated, QFileDevice::ReadOwner);
    run = EditionFolder::run(folder.buildArguments()); // same content: the read-only file stays
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
}

// An edition folder with a valid packaging.json passes, and verify names its package.
TEST(ValidEditionFolder, ChecksAndNamesItsPackaging) {
    // Needs its own folder, since the constructor leaves out packaging.json. Together with the
    // cases wrapped in packaged(), this shows that their refusals come from the one change made
    // and not from ValidPackaging itself.
    const EditionFolder folder;
    folder.write("packaging.json", ValidPackaging);
    const ToolRun run = EditionFolder::run(folder.verifyArguments());
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The line ends on both sides make this match a complete line. A longer name such as
    // "test-glossary-it-en" would not pass, nor would the text in the middle of another line. The
    // name must equal PackageName in ValidPackaging.
    EXPECT_TRUE(run.standardOutput.contains("\npackaging: test-glossary\n"))
        << run.standardOutput.toStdString();
}

} // namespace
