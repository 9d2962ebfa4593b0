/*
 * Spoils one detail of a valid edition folder at a time and checks that the tool's build command
 * rejects it, naming the file and line at fault. EditionFolder writes a valid set of three input
 * files into a temporary place; a test reads one, changes it, writes it back and then calls build.
 * The table of MalformedCase values drives the parameterised test, which works out the expected
 * line from the spoilt text. Two further tests cover the rule for one-language editions and a
 * build that must succeed, then succeed again over its own output.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray validGlossary = "id\tlang1\tlang2\tnotes\n"
                                 "0\tanodo\tanode\t\n"
                                 "1\tbatteria\tbattery\tuna riga\\nun'altra\n"
                                 "2\tcavo\tcable\t\n";

const QByteArray validKey = "{\n"
                            "    \"EditionKeyHex\": \"\",\n"
                            "    \"PassPhrasePrefix\": \"\"\n"
                            "}\n";

struct ToolRun {
    int exitCode = -1;
    QString standardError;
};

// An edition folder in a temporary place, made from a valid one, to be spoilt by one case.
class EditionFolder {
public:
    // The settings come from the notes test edition, while the key and glossary are the constants
    // above, so the cases can rely on their exact text. EXPECT is used because a constructor
    // cannot hold ASSERT.
    EditionFolder() {
        const QDir base(QStringLiteral(TEST_EDITIONS_DIR "/notes"));
        QFile edition(base.filePath(QStringLiteral("edition.json")));
        EXPECT_TRUE(edition.open(QIODevice::ReadOnly));
        write("edition.json", edition.readAll());
        write("key.json", validKey);
        write("glossary.tsv", validGlossary);
    }

    QByteArray read(const char* name) const {
        QFile file(m_dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Replaces the whole file. A failed ASSERT leaves only this function, not the calling test,
    // though the test is still marked as failed. Being const, it works on the const folders the
    // tests hold, as only the disk changes.
    void write(const char* name, const QByteArray& content) const {
        QFile file(m_dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QString path() const { return m_dir.path(); }
    // Lies inside the edition folder and is not created here, so if it exists after a run, the
    // tool made it.
    QString outputPath() const { return m_dir.filePath(QStringLiteral("out")); }

    ToolRun build() const {
        QProcess tool;
        tool.start(QStringLiteral(GLOSSARY_TOOL_PATH),
                   {QStringLiteral("build"), path(), outputPath()});
        EXPECT_TRUE(tool.waitForFinished(30000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }

private:
    QTemporaryDir m_dir;
};

// Gives the 1-based line of the first occurrence of the anchor by counting the newlines before it.
// In validGlossary, "cavo" has three newlines before it, so the result is 4.
int lineOf(const QByteArray& text, const QByteArray& anchor) {
    const qsizetype at = text.indexOf(anchor);
    EXPECT_GE(at, 0) << "no " << anchor.toStdString();
    return static_cast<int>(text.left(at).count('\n')) + 1;
}

// One way to spoil a file and the message it must cause. Replacement touches every occurrence of
// `from`, so it should be specific enough to hit just the intended place.
struct MalformedCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only ASCII
    // letters and digits.
    const char* name;
    const char* file;
    QByteArray from; // replaced by `to` in the valid file; empty: the whole file becomes `to`
    QByteArray to;
    // Searched for in the spoilt text, so it must survive the change, and its first occurrence
    // must be on the right line.
    QByteArray anchor; // text on the line the message must name
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const MalformedCase& spoil, std::ostream* out) {
    *out << spoil.name;
}

class MalformedEdition : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedEdition, IsRejectedWithFileAndLineAndLeavesNoOutput) {
    const MalformedCase& spoil = GetParam();
    const EditionFolder folder;
    QByteArray content = folder.read(spoil.file);
    if (spoil.from.isEmpty()) {
        content = spoil.to;
    } else {
        // Without this check, a `from` that no longer matches would leave the file valid, and the
        // failure would seem to come from the tool.
        ASSERT_TRUE(content.contains(spoil.from)) << spoil.from.toStdString();
        content.replace(spoil.from, spoil.to);
    }
    folder.write(spoil.file, content);

    const ToolRun run = folder.build();
    // The line is computed after spoiling because a case can add or remove lines: UnknownConstant
    // puts MaxRows on a new line below MaxResults, and that new line is the one expected.
    const QString expected = QStringLiteral("%1:%2: %3")
                                 .arg(QDir(folder.path()).filePath(QLatin1String(spoil.file)))
                                 .arg(lineOf(content, spoil.anchor))
                                 .arg(QLatin1String(spoil.problem));
    EXPECT_EQ(run.exitCode, 1);
    // Only the start is compared, so `problem` may be just the opening of a message, as with "the
    // header must be".
    EXPECT_TRUE(run.standardError.startsWith(expected))
        << "expected: " << expected.toStdString() << "\ngot: " << run.standardError.toStdString();
    EXPECT_FALSE(QDir(folder.outputPath()).exists());
}

// The whole row for ID 1, final newline included; it must match validGlossary byte for byte for
// the column cases to apply.
const QByteArray row2 = "1\tbatteria\tbattery\tuna riga\\nun'altra\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedEdition,
    ::testing::Values(
        MalformedCase{"MissingColumn", "glossary.tsv", row2, "1\tbatteria\tbattery\n", "batteria",
                      "missing columns"},
        MalformedCase{"ExtraColumn", "glossary.tsv", row2, "1\tbatteria\tbattery\t\tx\n",
                      "batteria", "extra columns"},
        MalformedCase{"DuplicateId", "glossary.tsv", "2\tcavo", "1\tcavo", "cavo",
                      "duplicate pair ID 1 (first on line 3)"},
        MalformedCase{"IdOutOfRange", "glossary.tsv", "2\tcavo", "3\tcavo", "cavo",
                      "pair ID 3 out of range 0 to 2"},
        MalformedCase{"IdNotDecimal", "glossary.tsv", "2\tcavo", "2a\tcavo", "cavo",
                      "pair ID \"2a\" is not a decimal number"},
        MalformedCase{"EmptyLang1Term", "glossary.tsv", "\tcavo\t", "\t\t", "2\t\t",
                      "empty lang1 term"},
        MalformedCase{"EmptyLang2Term", "glossary.tsv", "\tcable\t", "\t\t", "cavo",
                      "empty lang2 term"},
        MalformedCase{"InvalidUtf8", "glossary.tsv", "cavo", "cav\xC3\x28", "cav", "invalid UTF-8"},
        MalformedCase{"NoLetterAfterFolding", "glossary.tsv", "cable", "3-core cable", "cavo",
                      "lang2 term \"3-core cable\" does not begin with a letter a to z after "
                      "accent folding"},
        MalformedCase{"BadHeader", "glossary.tsv", "lang2\tnotes", "lang2", "id",
                      "the header must be"},
        MalformedCase{"BadNotesEscape", "glossary.tsv", "\\nun'altra", "\\tun'altra", "batteria",
                      "bad escape in notes"},
        MalformedCase{"MarkerInKeylessText", "glossary.tsv", "una riga", "una#13#10riga",
                      "batteria", "\"#13#10\" would be shown as a line break"},
        MalformedCase{"ShortKey", "key.json", "", R"({
    "EditionKeyHex": "0123456789abcdef012",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})",
                      "EditionKeyHex", "EditionKeyHex must be 20 hexadecimal digits"},
        MalformedCase{"KeyNotHex", "key.json", "", R"({
    "EditionKeyHex": "0123456789abcdefghij",
    "PassPhrasePrefix": "Ab3De6Gh9J"
})",
                      "EditionKeyHex", "EditionKeyHex must be 20 hexadecimal digits"},
        MalformedCase{"ShortPrefix", "key.json", "", R"({
    "EditionKeyHex": "0123456789abcdef0123",
    "PassPhrasePrefix": "Ab3De6Gh9"
})",
                      "PassPhrasePrefix", "PassPhrasePrefix must be 10 ASCII letters or digits"},
        MalformedCase{"UnknownKeySetting", "key.json", "\n}", ",\n    \"Salt\": \"x\"\n}", "Salt",
                      "unknown setting \"Salt\""},
        MalformedCase{"UnknownConstant", "edition.json", "\"MaxResults\": 2000,",
                      "\"MaxResults\": 2000,\n        \"MaxRows\": 10,", "MaxRows",
                      "unknown setting \"MaxRows\" in \"constants\""},
        MalformedCase{"MissingConstant", "edition.json", "\"MaxResults\": 2000,", "",
                      "\"constants\"", "missing setting \"MaxResults\" in \"constants\""},
        MalformedCase{"ConstantOfWrongType", "edition.json", "\"MaxResults\": 2000,",
                      "\"MaxResults\": \"2000\",", "MaxResults",
                      "setting \"MaxResults\" must be a whole number"},
        MalformedCase{"BadJson", "edition.json", "\"MaxResults\": 2000,", "\"MaxResults\": 20 00,",
                      "MaxResults", "bad JSON"}),
    [](const ::testing::TestParamInfo<MalformedCase>& caseInfo) { return caseInfo.param.name; });

TEST(OneLanguageEdition, MustRepeatTheTermInTheSecondColumn) {
    const EditionFolder folder;
    QByteArray settings = folder.read("edition.json");
    settings.replace("\"LanguageCount\": 2,", "\"LanguageCount\": 1,");
    folder.write("edition.json", settings);

    const ToolRun run = folder.build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.startsWith(
        QDir(folder.path()).filePath(QStringLiteral("glossary.tsv")) +
        QStringLiteral(":2: an edition with one language repeats the lang1 term")))
        << run.standardError.toStdString();
    EXPECT_FALSE(QDir(folder.outputPath()).exists());
}

TEST(ValidEdition, BuildsWithByteOrderMarkAndCrlfAndIsRewrittenOnlyWhenChanged) {
    const EditionFolder folder;
    QByteArray crlf = validGlossary;
    // Only real line ends change; the escape in the notes is a backslash and a letter, which this
    // does not match.
    crlf.replace("\n", "\r\n");
    folder.write("glossary.tsv", "\xEF\xBB\xBF" + crlf);

    ToolRun run = folder.build();
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString generated =
        QDir(folder.outputPath()).filePath(QStringLiteral("compiledEdition.cpp"));
    ASSERT_TRUE(QFile::exists(generated));
    // Counts files to show that the build leaves nothing beside the generated source.
    EXPECT_EQ(QDir(folder.outputPath()).entryList(QDir::Files).size(), 1);

    // With write permission gone, a second run that opened the file for writing would normally
    // fail, so its success shows that unchanged content is not written again.
    QFile::setPermissions(generated, QFileDevice::ReadOwner);
    run = folder.build(); // same content: the read-only file is left alone
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
}

} // namespace
