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

struct ToolRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QString standardError;
};

// A valid two-language edition folder with a key in a temporary place, for one case to spoil.
class EditionFolder {
public:
    EditionFolder() {
        QFile edition(QStringLiteral(TEST_EDITIONS_DIR "/plain-one-language/edition.json"));
        EXPECT_TRUE(edition.open(QIODevice::ReadOnly));
        // Two languages, so that the glossary's two columns may differ.
        Write("edition.json",
              edition.readAll().replace("\"LanguageCount\": 1", "\"LanguageCount\": 2"));
        Write("key.json", KeyedKey);
        Write("glossary.tsv", ValidGlossary);
    }

    QByteArray Read(const char* name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Write(const char* name, const QByteArray& content) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    void Remove(const char* name) const { ASSERT_TRUE(QFile::remove(PathOf(name))); }

    QString Path() const { return QDir::cleanPath(m_dir.path()); }
    QString PathOf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString OutputPath() const { return m_dir.filePath(QStringLiteral("out")); }

    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QStringList BuildArguments() const { return {QStringLiteral("build"), Path(), OutputPath()}; }
    QStringList VerifyArguments() const { return {QStringLiteral("verify"), Path()}; }

    static ToolRun Run(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        return {tool.exitCode(), tool.readAllStandardOutput(),
                QString::fromUtf8(tool.readAllStandardError())};
    }

private:
    QTemporaryDir m_dir;
};

// How a case spoils the valid folder; it returns the content of the file it spoilt last (empty
// for a removed file) so that the expected line can be found in it.
using Spoiler = std::function<QByteArray(const EditionFolder&)>;

Spoiler Replace(const char* file, QByteArray from, QByteArray to) {
    return [=](const EditionFolder& folder) {
        QByteArray content = folder.Read(file);
        EXPECT_TRUE(content.contains(from)) << from.toStdString();
        content.replace(from, to);
        folder.Write(file, content);
        return content;
    };
}

Spoiler WholeFile(const char* file, QByteArray content) {
    return [=](const EditionFolder& folder) {
        folder.Write(file, content);
        return content;
    };
}

Spoiler Truncate(const char* file, double share) {
    return [=](const EditionFolder& folder) {
        const QByteArray whole = folder.Read(file);
        const QByteArray content = whole.left(static_cast<qsizetype>(whole.size() * share));
        folder.Write(file, content);
        return content;
    };
}

Spoiler RemoveFile(const char* file) {
    return [=](const EditionFolder& folder) {
        folder.Remove(file);
        return QByteArray();
    };
}

// The same spoiling in an edition that is packaged.
Spoiler Packaged(Spoiler spoil) {
    return [=](const EditionFolder& folder) {
        folder.Write("packaging.json", ValidPackaging);
        return spoil(folder);
    };
}

// The same spoiling in an edition whose texts are stored plain.
Spoiler Keyless(Spoiler spoil) {
    return [=](const EditionFolder& folder) {
        folder.Write("key.json", KeylessKey);
        return spoil(folder);
    };
}

// A glossary whose second pair has a lang1 term of Length letters, made at test time.
Spoiler LongTerm(qsizetype Length) {
    return [=](const EditionFolder& folder) {
        const QByteArray content = "id\tlang1\tlang2\tnotes\n0\tanodo\tanode\t\n1\t" +
                                   QByteArray(Length, 'b') + "\tbattery\t\n2\tcavo\tcable\t\n";
        folder.Write("glossary.tsv", content);
        return content;
    };
}

// The line the message must name, found in the content of the spoilt file.
using LineOf = std::function<int(const QByteArray&)>;

LineOf Line(int number) {
    return [=](const QByteArray&) {
        return number;
    };
}

LineOf LastLine() {
    return [](const QByteArray& spoilt) {
        return static_cast<int>(spoilt.count('\n')) + 1;
    };
}

LineOf LineWith(QByteArray anchor) {
    return [=](const QByteArray& spoilt) {
        const qsizetype at = spoilt.indexOf(anchor);
        EXPECT_GE(at, 0) << "no " << anchor.toStdString();
        return static_cast<int>(spoilt.left(at).count('\n')) + 1;
    };
}

struct BadEdition {
    const char* name;
    const char* file; // the file the message must name
    Spoiler spoil;
    LineOf line;
    const char* problem;
};

void PrintTo(const BadEdition& bad, std::ostream* out) {
    *out << bad.name;
}

class BadEditionFolder : public ::testing::TestWithParam<BadEdition> {};

TEST_P(BadEditionFolder, IsRefusedWithFileAndLineAndWritesNothing) {
    const BadEdition& bad = GetParam();
    const EditionFolder folder;
    const QByteArray spoilt = bad.spoil(folder);
    const QStringList entriesBefore = folder.Entries();
    // A problem of the whole file (line 0) names the file alone.
    const int line = bad.line(spoilt);
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(folder.PathOf(bad.file)).arg(line)
                                   : folder.PathOf(bad.file);
    const QString expected = QStringLiteral("%1: %2").arg(place, QString::fromUtf8(bad.problem));

    for (const QStringList& arguments : {folder.BuildArguments(), folder.VerifyArguments()}) {
        SCOPED_TRACE(arguments.front().toStdString());
        const ToolRun run = EditionFolder::Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.standardError.startsWith(expected))
            << "expected: " << expected.toStdString()
            << "\ngot: " << run.standardError.left(300).toStdString();
        EXPECT_EQ(run.standardError.count(u'\n'), 1) << "one line of message";
        EXPECT_TRUE(run.standardOutput.isEmpty()) << run.standardOutput.left(300).toStdString();
        EXPECT_EQ(folder.Entries(), entriesBefore) << "a file was written";
    }
}

const QByteArray Pair2 = "1\tbatteria\tbattery\tuna riga\\nun'altra\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEditionFolder,
    ::testing::Values(
        // Encodings.
        BadEdition{"InvalidUtf8", "glossary.tsv", Replace("glossary.tsv", "cavo", "cav\xC3\x28"),
                   LineWith("cav"), "invalid UTF-8"},
        BadEdition{"OverlongUtf8", "glossary.tsv", Replace("glossary.tsv", "cavo", "cav\xC0\xAF"),
                   Line(4), "invalid UTF-8"},
        BadEdition{"EncodedSurrogate", "glossary.tsv",
                   Replace("glossary.tsv", "cavo", "cav\xED\xA0\x80"), Line(4), "invalid UTF-8"},
        BadEdition{"BeyondUnicode", "glossary.tsv",
                   Replace("glossary.tsv", "cable", "cab\xF4\x90\x80\x80"), Line(4),
                   "invalid UTF-8"},
        BadEdition{"Latin1Text", "glossary.tsv",
                   Replace("glossary.tsv", "anodo",
                           "an\xF2"
                           "do"),
                   Line(2), "invalid UTF-8"},
        BadEdition{"Utf16File", "glossary.tsv",
                   WholeFile("glossary.tsv", QByteArray("\xFF\xFEi\0d\0", 6)), Line(1),
                   "invalid UTF-8"},
        BadEdition{"InvalidUtf8InSettings", "edition.json",
                   Replace("edition.json", "Test Editions",
                           "Test \xE9"
                           "ditions"),
                   Line(22), "invalid UTF-8"},
        BadEdition{"InvalidUtf8InKey", "key.json", Replace("key.json", "Ab3De6", "Ab3D\xE9"),
                   Line(3), "invalid UTF-8"},
        // Empty, truncated and missing files.
        BadEdition{"EmptyGlossary", "glossary.tsv", WholeFile("glossary.tsv", ""), Line(1),
                   "the header must be"},
        BadEdition{"BadHeader", "glossary.tsv", Replace("glossary.tsv", "lang2\tnotes", "lang2"),
                   LineWith("id"), "the header must be"},
        BadEdition{"HeaderOnly", "glossary.tsv",
                   WholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n"), Line(1),
                   "the glossary has no pairs"},
        BadEdition{"GlossaryCutInAPair", "glossary.tsv", Truncate("glossary.tsv", 0.6), Line(3),
                   "missing columns"},
        BadEdition{"GlossaryCutInACharacter", "glossary.tsv",
                   WholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n0\tperch\xC3"), Line(2),
                   "invalid UTF-8"},
        BadEdition{"EmptySettings", "edition.json", WholeFile("edition.json", ""), Line(1),
                   "bad JSON"},
        BadEdition{"SettingsCutInHalf", "edition.json", Truncate("edition.json", 0.5), LastLine(),
                   "bad JSON"},
        BadEdition{"EmptyKeyFile", "key.json", WholeFile("key.json", ""), Line(1), "bad JSON"},
        BadEdition{"MissingGlossary", "glossary.tsv", RemoveFile("glossary.tsv"), Line(0),
                   "cannot read the file"},
        BadEdition{"MissingKeyFile", "key.json", RemoveFile("key.json"), Line(0),
                   "cannot read the file"},
        // Terms: length, letter groups and what a plain edition would show.
        BadEdition{"EmptyLang1Term", "glossary.tsv", Replace("glossary.tsv", "\tcavo\t", "\t\t"),
                   LineWith("2\t\t"), "empty lang1 term"},
        BadEdition{"EmptyLang2Term", "glossary.tsv", Replace("glossary.tsv", "\tcable\t", "\t\t"),
                   LineWith("cavo"), "empty lang2 term"},
        BadEdition{"TermOverLengthLimit", "glossary.tsv", LongTerm(201), Line(3),
                   "lang1 term too long: 201 UTF-16 code units, at most 200"},
        BadEdition{"FiftyMegabyteLine", "glossary.tsv", LongTerm(50 * 1024 * 1024), Line(3),
                   "lang1 term too long: 52428800 UTF-16 code units, at most 200"},
        BadEdition{"NoLetterAfterFolding", "glossary.tsv",
                   Replace("glossary.tsv", "cable", "3-core cable"), LineWith("cavo"),
                   "lang2 term \"3-core cable\" does not begin with a letter a to z after "
                   "accent folding"},
        BadEdition{"TermBeginsWithUnfoldedAccent", "glossary.tsv",
                   Replace("glossary.tsv", "anodo", "\xC3\xB2nodo"), Line(2),
                   "lang1 term \"\xC3\xB2nodo\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithEmoji", "glossary.tsv",
                   Replace("glossary.tsv", "battery", "\xF0\x9F\x94\x8B battery"), Line(3),
                   "lang2 term \"\xF0\x9F\x94\x8B battery\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithSpace", "glossary.tsv",
                   Replace("glossary.tsv", "\tcavo", "\t cavo"), Line(4),
                   "lang1 term \" cavo\" does not begin with a letter a to z"},
        BadEdition{"BadNotesEscape", "glossary.tsv",
                   Replace("glossary.tsv", "\\nun'altra", "\\tun'altra"), LineWith("batteria"),
                   "bad escape in notes"},
        BadEdition{"MarkerInKeylessText", "glossary.tsv",
                   Keyless(Replace("glossary.tsv", "una riga", "una#13#10riga")),
                   LineWith("batteria"), "\"#13#10\" would be shown as a line break"},
        BadEdition{"OneLanguageWithTwoTerms", "glossary.tsv",
                   Replace("edition.json", "\"LanguageCount\": 2,", "\"LanguageCount\": 1,"),
                   Line(2), "an edition with one language repeats the lang1 term"},
        // Rows and IDs.
        BadEdition{"MissingColumn", "glossary.tsv",
                   Replace("glossary.tsv", Pair2, "1\tbatteria\tbattery\n"), LineWith("batteria"),
                   "missing columns"},
        BadEdition{"ExtraColumn", "glossary.tsv",
                   Replace("glossary.tsv", Pair2, "1\tbatteria\tbattery\t\tx\n"),
                   LineWith("batteria"), "extra columns"},
        BadEdition{"BlankLineBetweenPairs", "glossary.tsv",
                   Replace("glossary.tsv", Pair2, "\n" + Pair2), Line(3),
                   "missing columns: 1 of 4"},
        BadEdition{"DuplicateId", "glossary.tsv", Replace("glossary.tsv", "2\tcavo", "1\tcavo"),
                   LineWith("cavo"), "duplicate pair ID 1 (first on line 3)"},
        BadEdition{"DuplicateIdFarApart", "glossary.tsv",
                   Replace("glossary.tsv", "2\tcavo", "0\tcavo"), Line(4),
                   "duplicate pair ID 0 (first on line 2)"},
        BadEdition{"IdOutOfRange", "glossary.tsv", Replace("glossary.tsv", "2\tcavo", "3\tcavo"),
                   LineWith("cavo"), "pair ID 3 out of range 0 to 2"},
        BadEdition{"IdNotDecimal", "glossary.tsv", Replace("glossary.tsv", "2\tcavo", "2a\tcavo"),
                   LineWith("cavo"), "pair ID \"2a\" is not a decimal number"},
        BadEdition{"NegativeId", "glossary.tsv", Replace("glossary.tsv", "2\tcavo", "-2\tcavo"),
                   Line(4), "pair ID \"-2\" is not a decimal number"},
        BadEdition{"IdTooLongForANumber", "glossary.tsv",
                   Replace("glossary.tsv", "2\tcavo", "99999999999\tcavo"), Line(4),
                   "pair ID \"99999999999\" is not a decimal number"},
        // Keys.
        BadEdition{"ShortKey", "key.json", WholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdef012",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})"),
                   LineWith("EditionKeyHex"), "EditionKeyHex must be 20 hexadecimal digits"},
        BadEdition{"KeyNotHex", "key.json", WholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdefghij",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})"),
                   LineWith("EditionKeyHex"), "EditionKeyHex must be 20 hexadecimal digits"},
        BadEdition{"ShortPrefix", "key.json", WholeFile("key.json", R"({
    "EditionKeyHex": "0123456789abcdef0123",
    "PassPhrasePrefix": "Ab3De6Gh9"
})"),
                   LineWith("PassPhrasePrefix"),
                   "PassPhrasePrefix must be 10 ASCII letters or digits"},
        BadEdition{"PrefixWithNonAscii", "key.json",
                   Replace("key.json", "Ab3De6Gh9J", "Ab3De6Gh9\xC3\xA9"), Line(3),
                   "PassPhrasePrefix must be 10 ASCII letters or digits"},
        BadEdition{"KeyWithoutPrefix", "key.json", Replace("key.json", "\"Ab3De6Gh9J\"", "\"\""),
                   Line(1), "EditionKeyHex and PassPhrasePrefix must both be set or both be empty"},
        BadEdition{"KeyAsNumber", "key.json",
                   Replace("key.json", "\"0123456789abcdef0123\"", "123456789"), Line(2),
                   "setting \"EditionKeyHex\" must be a JSON string"},
        BadEdition{"MissingKeySetting", "key.json",
                   WholeFile("key.json", "{\n    \"EditionKeyHex\": \"0123456789abcdef0123\"\n}\n"),
                   Line(1), "missing setting \"PassPhrasePrefix\""},
        BadEdition{"UnknownKeySetting", "key.json",
                   Replace("key.json", "\n}", ",\n    \"Salt\": \"x\"\n}"), LineWith("Salt"),
                   "unknown setting \"Salt\""},
        // Settings of the wrong shape.
        BadEdition{"SettingsNotAnObject", "edition.json", WholeFile("edition.json", "[1, 2]\n"),
                   Line(1), "bad JSON: the file must hold one object"},
        BadEdition{"BadJson", "edition.json",
                   Replace("edition.json", "\"MaxResults\": 2000,", "\"MaxResults\": 20 00,"),
                   LineWith("MaxResults"), "bad JSON"},
        BadEdition{"UnknownConstant", "edition.json",
                   Replace("edition.json", "\"MaxResults\": 2000,",
                           "\"MaxResults\": 2000,\n        \"MaxRows\": 10,"),
                   LineWith("MaxRows"), "unknown setting \"MaxRows\" in \"constants\""},
        BadEdition{"MissingConstant", "edition.json",
                   Replace("edition.json", "\"MaxResults\": 2000,", ""), LineWith("\"constants\""),
                   "missing setting \"MaxResults\" in \"constants\""},
        BadEdition{"ConstantOfWrongType", "edition.json",
                   Replace("edition.json", "\"MaxResults\": 2000,", "\"MaxResults\": \"2000\","),
                   LineWith("MaxResults"), "setting \"MaxResults\" must be a whole number"},
        BadEdition{"LanguageCountThree", "edition.json",
                   Replace("edition.json", "\"LanguageCount\": 2", "\"LanguageCount\": 3"),
                   Line(15), "LanguageCount must be 1 or 2"},
        // Packaging.
        BadEdition{"PackagingBadJson", "packaging.json",
                   Packaged(Replace("packaging.json", "\"MIT\",", "\"MIT\"")),
                   LineWith("ReleaseDate"), "bad JSON"},
        BadEdition{"PackagingUnknownSetting", "packaging.json",
                   Packaged(Replace("packaging.json", "\"License\"", "\"Licence\"")),
                   LineWith("Licence"), "unknown setting \"Licence\""},
        BadEdition{"PackagingMissingSetting", "packaging.json",
                   Packaged(Replace("packaging.json", "  \"License\": \"MIT\",\n", "")), Line(1),
                   "missing setting \"License\""},
        BadEdition{"PackageNameWithCapitals", "packaging.json",
                   Packaged(Replace("packaging.json", "\"test-glossary\",\n  \"ProgramName",
                                    "\"Test_Glossary\",\n  \"ProgramName")),
                   LineWith("PackageName"), "PackageName must be a Debian package name"},
        BadEdition{"ProgramNameWithSlash", "packaging.json",
                   Packaged(Replace("packaging.json", "\"test-glossary\",\n  \"AppId",
                                    "\"bin/test\",\n  \"AppId")),
                   LineWith("ProgramName"), "ProgramName must be a file name"},
        BadEdition{"AppIdWithHyphen", "packaging.json",
                   Packaged(Replace("packaging.json", "test.Glossary", "test-glossary.Glossary")),
                   LineWith("AppId"), "AppId must be a reverse domain name"},
        BadEdition{
            "AppIdOfTwoParts", "packaging.json",
            Packaged(Replace("packaging.json", "org.example.test.Glossary", "example.Glossary")),
            LineWith("AppId"), "AppId must be a reverse domain name"},
        BadEdition{
            "LanguageTagWithScript", "edition.json",
            Packaged(Replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"en-Latn\"")),
            LineWith("Lang1Tag"), "Lang1Tag must be a language with an optional region"},
        BadEdition{
            "NameWithSlash", "packaging.json",
            Packaged(Replace("packaging.json", "\"NameLang2\": \"Test Electrical Glossary (EN)\"",
                             "\"NameLang2\": \"Test Electrical Glossary (It/En)\"")),
            LineWith("NameLang2"), "NameLang2 must be 1 to 100 characters without"},
        BadEdition{"SummaryWithFullStop", "packaging.json",
                   Packaged(Replace("packaging.json", "Test terms", "Test terms.")),
                   LineWith("SummaryLang2"), "SummaryLang2 must be 1 to 79 characters"},
        BadEdition{"DescriptionOnTwoLines", "packaging.json",
                   Packaged(Replace("packaging.json", "A test glossary.", "A test\\r\\nglossary.")),
                   LineWith("DescriptionLang2"), "DescriptionLang2 must be one line"},
        BadEdition{"MaintainerWithoutAddress", "packaging.json",
                   Packaged(Replace("packaging.json", " <test@example.org>", "")),
                   LineWith("Maintainer"), "Maintainer must be a name and an e-mail address"},
        BadEdition{"HomepageOverHttp", "packaging.json",
                   Packaged(Replace("packaging.json", "https://www.example.org/test/\"",
                                    "http://www.example.org/test/\"")),
                   LineWith("Homepage"), "Homepage must be an https address"},
        BadEdition{"LicenceAsSentence", "packaging.json",
                   Packaged(Replace("packaging.json", "\"MIT\"", "\"the MIT licence\"")),
                   LineWith("License"), "License must be an SPDX licence identifier"},
        BadEdition{"NoSuchReleaseDate", "packaging.json",
                   Packaged(Replace("packaging.json", "2026-12-15", "2026-02-30")),
                   LineWith("ReleaseDate"), "ReleaseDate must be a date YYYY-MM-DD"},
        BadEdition{"PublisherNotInCopyrightLine", "packaging.json",
                   Packaged(Replace("packaging.json", "\"Test Editions\"", "\"Other Editions\"")),
                   LineWith("Publisher"), "Publisher must appear in the edition's CopyrightLine"},
        BadEdition{"VersionNotNumbers", "edition.json",
                   Packaged(Replace("edition.json", "\"2.0.07\"", "\"2.0.7-beta\"")),
                   LineWith("VersionNumber"), "VersionNumber must be one to three numbers"},
        BadEdition{"VersionFieldTooLarge", "edition.json",
                   Packaged(Replace("edition.json", "\"2.0.07\"", "\"2.0.65536\"")),
                   LineWith("VersionNumber"), "VersionNumber must be one to three numbers"},
        BadEdition{"VersionLetterOfTwo", "edition.json",
                   Packaged(Replace("edition.json", "\"VersionLetter\": \"t\"",
                                    "\"VersionLetter\": \"tt\"")),
                   LineWith("VersionLetter"), "VersionLetter must be empty or one letter a to z"},
        BadEdition{"LanguageWithoutLetterRules", "edition.json",
                   Replace("edition.json", "\"Lang2Tag\": \"en\"", "\"Lang2Tag\": \"nl-BE\""),
                   LineWith("Lang2Tag"),
                   "Lang2Tag \"nl-BE\" is a language whose letters are not known; the known "
                   "languages are it, en, de, fr, es"},
        BadEdition{"LanguageNameForTag", "edition.json",
                   Replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"English\""),
                   LineWith("Lang1Tag"),
                   "Lang1Tag \"English\" is not a language tag such as \"de\" or \"de-AT\""},
        // Values derived from the rest of the edition, which a person would otherwise have to
        // notice.
        BadEdition{"AboutTextWithAnotherPairCount", "edition.json",
                   Replace("edition.json", "A small one-language test glossary.",
                           "A glossary of 319 terms."),
                   LineWith("AboutDescIntA"),
                   "AboutDescIntA states the number 319, but the glossary holds 3 pairs"},
        BadEdition{"NameWidthFarTooWide", "edition.json",
                   Replace("edition.json", "\"OwnLanguageNameWidth\": 44",
                           "\"OwnLanguageNameWidth\": 4800"),
                   LineWith("OwnLanguageNameWidth"),
                   "OwnLanguageNameWidth is 4800, but \"English\" needs 44 pixels in the "
                   "window's font; it must be 44 to 48"},
        BadEdition{
            "NameWidthTooNarrow", "edition.json",
            Replace("edition.json", "\"Lang2NameWidthIntA\": 44", "\"Lang2NameWidthIntA\": 30"),
            LineWith("Lang2NameWidthIntA"),
            "Lang2NameWidthIntA is 30, but \"English\" needs 44 pixels"},
        BadEdition{
            "SearchButtonTooNarrow", "edition.json",
            Replace("edition.json", "\"SearchButtonWidth\": 57", "\"SearchButtonWidth\": 40"),
            LineWith("SearchButtonWidth"),
            "SearchButtonWidth is 40, but \"Search\" needs 57 pixels"},
        BadEdition{"NotesPaneWiderThanItsPanel", "edition.json",
                   Replace("edition.json", "\"NotesPaneWidth\": 298", "\"NotesPaneWidth\": 4800"),
                   LineWith("NotesPaneWidth"),
                   "NotesPaneWidth is 4800 pixels; the notes pane has room for 100 to 303"},
        BadEdition{"TitleCutOffInAboutPanel", "edition.json",
                   Replace("edition.json", "\"AppTitleIntA\": \"Test Electrical Glossary (EN)\"",
                           "\"AppTitleIntA\": \"Test Glossary of Electrical and Electronic "
                           "Engineering (EN)\""),
                   LineWith("AppTitleIntA"), "AppTitleIntA is 3"},
        BadEdition{"LanguagesSwappedAgainstInterface", "edition.json",
                   Replace("edition.json", "\"Lang1Tag\": \"en\"", "\"Lang1Tag\": \"de\""),
                   LineWith("OwnLanguageName"),
                   "OwnLanguageName \"English\" names another language than Lang1Tag \"de\""},
        BadEdition{
            "PackageNameNotTheTitle", "packaging.json",
            Packaged(Replace("packaging.json", "\"NameLang1\": \"Test Electrical Glossary (EN)\"",
                             "\"NameLang1\": \"Glossario di Ingegneria Elettrica\"")),
            LineWith("NameLang1"),
            "NameLang1 must be the edition's AppTitleIntA \"Test Electrical Glossary "
            "(EN)\""},
        BadEdition{"PackageOfAnotherLanguagePair", "packaging.json",
                   Packaged(Replace("packaging.json", "\"test-glossary\",\n  \"ProgramName",
                                    "\"test-glossary-it-en\",\n  \"ProgramName")),
                   LineWith("PackageName"),
                   "PackageName names the languages it and en, but the edition's are en and en"}),
    [](const ::testing::TestParamInfo<BadEdition>& caseInfo) { return caseInfo.param.name; });

// The counterpart of the cases above: the valid folder builds, with a byte-order mark and CRLF
// line ends, and an unchanged result leaves the generated file alone.
TEST(ValidEditionFolder, BuildsWithByteOrderMarkAndCrlfAndIsRewrittenOnlyWhenChanged) {
    const EditionFolder folder;
    QByteArray crlf = ValidGlossary;
    crlf.replace("\n", "\r\n");
    folder.Write("glossary.tsv", "\xEF\xBB\xBF" + crlf);

    ToolRun run = EditionFolder::Run(folder.BuildArguments());
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString generated =
        QDir(folder.OutputPath()).filePath(QStringLiteral("compiledEdition.cpp"));
    ASSERT_TRUE(QFile::exists(generated));
    EXPECT_EQ(QDir(folder.OutputPath()).entryList(QDir::Files).size(), 1);

    QFile::setPermissions(generated, QFileDevice::ReadOwner);
    run = EditionFolder::Run(folder.BuildArguments()); // same content: the read-only file stays
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
}

// An edition folder with a valid packaging.json passes, and verify names its package.
TEST(ValidEditionFolder, ChecksAndNamesItsPackaging) {
    const EditionFolder folder;
    folder.Write("packaging.json", ValidPackaging);
    const ToolRun run = EditionFolder::Run(folder.VerifyArguments());
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.contains("\npackaging: test-glossary\n"))
        << run.standardOutput.toStdString();
}

} // namespace
