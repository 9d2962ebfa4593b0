// Malformed edition folders beyond the column, ID and settings faults that the tool's own
// tests cover: encodings, empty and truncated files, missing files, overlong terms, texts
// that cannot be put in a letter group, and settings of the wrong shape. Every one is
// refused by both "build" and "verify" with "file:line: problem", exit status 1, an empty
// standard output and not a single file written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const EditionFiles[] = {"edition.json", "key.json", "glossary.tsv"};

const QByteArray ValidGlossary = "id\tlang1\tlang2\tnotes\n"
                                 "0\tanodo\tanode\t\n"
                                 "1\tbatteria\tbattery\tuna riga\\nun'altra\n"
                                 "2\tcavo\tcable\t\n";

const QByteArray KeyedKey = "{\n"
                            "    \"EditionKeyHex\": \"0123456789abcdef0123\",\n"
                            "    \"PassPhrasePrefix\": \"Ab3De6Gh9J\"\n"
                            "}\n";

struct ToolRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QString standardError;
};

// A valid edition folder in a temporary place, for one case to spoil.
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

    QString PathOf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString OutputPath() const { return m_dir.filePath(QStringLiteral("out")); }

    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ToolRun Run(const QStringList& arguments) const {
        QProcess tool;
        tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        return {tool.exitCode(), tool.readAllStandardOutput(),
                QString::fromUtf8(tool.readAllStandardError())};
    }

private:
    QTemporaryDir m_dir;
};

// How a case spoils the valid folder; it returns the content of the file it spoilt (empty for
// a removed file) so that the expected line can be found in it.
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

// A glossary whose second pair has a lang1 term of Length letters, made at test time.
Spoiler LongTerm(qsizetype Length) {
    return [=](const EditionFolder& folder) {
        const QByteArray content = "id\tlang1\tlang2\tnotes\n0\tanodo\tanode\t\n1\t" +
                                   QByteArray(Length, 'b') + "\tbattery\t\n2\tcavo\tcable\t\n";
        folder.Write("glossary.tsv", content);
        return content;
    };
}

constexpr int LastLine = -1;

struct BadEdition {
    const char* name;
    const char* file;
    Spoiler spoil;
    int line; // the line the message must name, or LastLine of the spoilt file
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
    const int line = bad.line == LastLine ? static_cast<int>(spoilt.count('\n')) + 1 : bad.line;
    const QString expected = QStringLiteral("%1:%2: %3")
                                 .arg(folder.PathOf(bad.file))
                                 .arg(line)
                                 .arg(QString::fromUtf8(bad.problem));

    for (const QStringList& arguments :
         {QStringList{QStringLiteral("build"), QDir::cleanPath(folder.PathOf(".")),
                      folder.OutputPath()},
          QStringList{QStringLiteral("verify"), QDir::cleanPath(folder.PathOf("."))}}) {
        SCOPED_TRACE(arguments.front().toStdString());
        const ToolRun run = folder.Run(arguments);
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
        BadEdition{"OverlongUtf8", "glossary.tsv", Replace("glossary.tsv", "cavo", "cav\xC0\xAF"),
                   4, "invalid UTF-8"},
        BadEdition{"EncodedSurrogate", "glossary.tsv",
                   Replace("glossary.tsv", "cavo", "cav\xED\xA0\x80"), 4, "invalid UTF-8"},
        BadEdition{"BeyondUnicode", "glossary.tsv",
                   Replace("glossary.tsv", "cable", "cab\xF4\x90\x80\x80"), 4, "invalid UTF-8"},
        BadEdition{"Latin1Text", "glossary.tsv",
                   Replace("glossary.tsv", "anodo",
                           "an\xF2"
                           "do"),
                   2, "invalid UTF-8"},
        BadEdition{"Utf16File", "glossary.tsv",
                   WholeFile("glossary.tsv", QByteArray("\xFF\xFEi\0d\0", 6)), 1, "invalid UTF-8"},
        BadEdition{"InvalidUtf8InSettings", "edition.json",
                   Replace("edition.json", "Test Editions",
                           "Test \xE9"
                           "ditions"),
                   22, "invalid UTF-8"},
        BadEdition{"InvalidUtf8InKey", "key.json", Replace("key.json", "Ab3De6", "Ab3D\xE9"), 3,
                   "invalid UTF-8"},
        // Empty, truncated and missing files.
        BadEdition{"EmptyGlossary", "glossary.tsv", WholeFile("glossary.tsv", ""), 1,
                   "the header must be"},
        BadEdition{"HeaderOnly", "glossary.tsv",
                   WholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n"), 1,
                   "the glossary has no pairs"},
        BadEdition{"GlossaryCutInAPair", "glossary.tsv", Truncate("glossary.tsv", 0.6), 3,
                   "missing columns"},
        BadEdition{"GlossaryCutInACharacter", "glossary.tsv",
                   WholeFile("glossary.tsv", "id\tlang1\tlang2\tnotes\n0\tperch\xC3"), 2,
                   "invalid UTF-8"},
        BadEdition{"EmptySettings", "edition.json", WholeFile("edition.json", ""), 1, "bad JSON"},
        BadEdition{"SettingsCutInHalf", "edition.json", Truncate("edition.json", 0.5), LastLine,
                   "bad JSON"},
        BadEdition{"EmptyKeyFile", "key.json", WholeFile("key.json", ""), 1, "bad JSON"},
        BadEdition{"MissingGlossary", "glossary.tsv", RemoveFile("glossary.tsv"), 0,
                   "cannot read the file"},
        BadEdition{"MissingKeyFile", "key.json", RemoveFile("key.json"), 0, "cannot read the file"},
        // Terms: length and letter groups.
        BadEdition{"TermOverLengthLimit", "glossary.tsv", LongTerm(201), 3,
                   "lang1 term too long: 201 UTF-16 code units, at most 200"},
        BadEdition{"FiftyMegabyteLine", "glossary.tsv", LongTerm(50 * 1024 * 1024), 3,
                   "lang1 term too long: 52428800 UTF-16 code units, at most 200"},
        BadEdition{"TermBeginsWithUnfoldedAccent", "glossary.tsv",
                   Replace("glossary.tsv", "anodo", "\xC3\xB2nodo"), 2,
                   "lang1 term \"\xC3\xB2nodo\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithEmoji", "glossary.tsv",
                   Replace("glossary.tsv", "battery", "\xF0\x9F\x94\x8B battery"), 3,
                   "lang2 term \"\xF0\x9F\x94\x8B battery\" does not begin with a letter a to z"},
        BadEdition{"TermBeginsWithSpace", "glossary.tsv",
                   Replace("glossary.tsv", "\tcavo", "\t cavo"), 4,
                   "lang1 term \" cavo\" does not begin with a letter a to z"},
        // Rows and IDs.
        BadEdition{"BlankLineBetweenPairs", "glossary.tsv",
                   Replace("glossary.tsv", Pair2, "\n" + Pair2), 3, "missing columns: 1 of 4"},
        BadEdition{"NegativeId", "glossary.tsv", Replace("glossary.tsv", "2\tcavo", "-2\tcavo"), 4,
                   "pair ID \"-2\" is not a decimal number"},
        BadEdition{"IdTooLongForANumber", "glossary.tsv",
                   Replace("glossary.tsv", "2\tcavo", "99999999999\tcavo"), 4,
                   "pair ID \"99999999999\" is not a decimal number"},
        BadEdition{"DuplicateIdFarApart", "glossary.tsv",
                   Replace("glossary.tsv", "2\tcavo", "0\tcavo"), 4,
                   "duplicate pair ID 0 (first on line 2)"},
        // Settings of the wrong shape and a bad key.
        BadEdition{"SettingsNotAnObject", "edition.json", WholeFile("edition.json", "[1, 2]\n"), 1,
                   "bad JSON: the file must hold one object"},
        BadEdition{"MissingKeySetting", "key.json",
                   WholeFile("key.json", "{\n    \"EditionKeyHex\": \"0123456789abcdef0123\"\n}\n"),
                   1, "missing setting \"PassPhrasePrefix\""},
        BadEdition{"KeyWithoutPrefix", "key.json", Replace("key.json", "\"Ab3De6Gh9J\"", "\"\""), 1,
                   "EditionKeyHex and PassPhrasePrefix must both be set or both be empty"},
        BadEdition{"KeyAsNumber", "key.json",
                   Replace("key.json", "\"0123456789abcdef0123\"", "123456789"), 2,
                   "setting \"EditionKeyHex\" must be a JSON string"},
        BadEdition{"PrefixWithNonAscii", "key.json",
                   Replace("key.json", "Ab3De6Gh9J", "Ab3De6Gh9\xC3\xA9"), 3,
                   "PassPhrasePrefix must be 10 ASCII letters or digits"},
        BadEdition{"LanguageCountThree", "edition.json",
                   Replace("edition.json", "\"LanguageCount\": 2", "\"LanguageCount\": 3"), 15,
                   "LanguageCount must be 1 or 2"}),
    [](const ::testing::TestParamInfo<BadEdition>& caseInfo) { return caseInfo.param.name; });

} // namespace
