/*
 * Runs the command-line tool as a separate process to check that encrypt and decrypt undo each
 * other and that a bad or absent key is refused without being shown. A test builds key JSON,
 * stores it in the fixture's temporary folder or pipes it to standard input, and hands the
 * arguments to runTool. What comes back is the exit code, the output split into lines, and the
 * error text. The refusal tests expect exit code 1, no output and a message that names the source
 * of the key.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Ten letters and digits, the length the tool demands; dropping the last one gives the short
// prefix of a refusal case.
const QString Prefix = QStringLiteral("Ab3De6Gh9J");
const QString KeyHex = QStringLiteral("00ff7a10c3e9b2480d6e");

QByteArray keyJson(const QString& keyHexValue, const QString& prefixValue) {
    return QStringLiteral("{\n  \"EditionKeyHex\": \"%1\",\n  \"PassPhrasePrefix\": \"%2\"\n}\n")
        .arg(keyHexValue, prefixValue)
        .toUtf8();
}

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString standardError;
};

// Failed waits are reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
ToolRun runTool(const QStringList& arguments, const QByteArray& standardInput = {}) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForStarted(30000));
    tool.write(standardInput);
    // Closing the channel gives the tool end of file; without it, a tool reading its key from
    // standard input would wait for more.
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    QString output = QString::fromUtf8(tool.readAllStandardOutput());
    // Only one final newline is dropped, so "a\nb\n" gives two lines and not a third, empty one.
    // No output at all still splits into one empty string, which is what the refusal tests compare
    // with.
    if (output.endsWith(u'\n')) {
        output.chop(1);
    }
    return {tool.exitCode(), output.split(u'\n'), QString::fromUtf8(tool.readAllStandardError())};
}

class KeyCommands : public ::testing::Test {
protected:
    QString writeKeyFile(const QByteArray& json) const {
        const QString path = m_folder.filePath(QStringLiteral("key.json"));
        // The file is closed when this object goes out of scope, so the JSON is on disk before the
        // caller starts the tool. Truncating lets one test write key.json repeatedly.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(KeyCommands, DecryptGivesBackWhatEncryptMade) {
    // The second term holds a space and a character that needs a surrogate pair in UTF-16, so
    // argument passing and encoding are tested along with the cipher.
    const QStringList terms = {QStringLiteral("relè"), QString::fromUtf16(u"\u03A9 \U0001D714"),
                               QStringLiteral("trasformatore")};
    const QString keyFile = writeKeyFile(keyJson(KeyHex, Prefix));
    const ToolRun encrypted =
        runTool(QStringList{QStringLiteral("encrypt"), QStringLiteral("--key"), keyFile} + terms);
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.standardError.toStdString();
    // One output line for each term, in the order given; decrypt gets these lines straight back as
    // its arguments.
    ASSERT_EQ(encrypted.lines.size(), terms.size());
    EXPECT_NE(encrypted.lines.front(), terms.front());

    // The same key read from standard input.
    const ToolRun decrypted = runTool(
        QStringList{QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("-")} +
            encrypted.lines,
        keyJson(KeyHex, Prefix));
    ASSERT_EQ(decrypted.exitCode, 0) << decrypted.standardError.toStdString();
    EXPECT_EQ(decrypted.lines, terms);
}

TEST_F(KeyCommands, RefuseBadKeysWithoutEchoingThem) {
    const struct {
        QByteArray json;
        const char* problem;
    } cases[] = {
        {keyJson(KeyHex, QStringLiteral("Ab3De6Gh9")),
         "<--key file>:3: PassPhrasePrefix must be 10 ASCII letters or digits"},
        {keyJson(QStringLiteral("00ff7a10c3e9b2480d6"), Prefix),
         "<--key file>:2: EditionKeyHex must be 20 hexadecimal digits"},
        {keyJson(QStringLiteral("00ff7a10c3e9b2480d6g"), Prefix),
         "<--key file>:2: EditionKeyHex must be 20 hexadecimal digits"},
        {keyJson(QString(), QString()), "<--key file>:1: no key"},
        {QByteArray("{\"EditionKeyHex\": \"00ff7a10c3e9b2480d6e\""), "<--key file>:1: bad JSON"},
    };
    for (const auto& bad : cases) {
        const ToolRun run = runTool({QStringLiteral("encrypt"), QStringLiteral("--key"),
                                     writeKeyFile(bad.json), QStringLiteral("x")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.lines, QStringList{QString()});
        EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(bad.problem)))
            << run.standardError.toStdString();
        // These 19 digits begin each nonempty key in the table, so the check catches the short,
        // the malformed and the full key alike. The nine-character prefix below works the same
        // way.
        EXPECT_FALSE(run.standardError.contains(QStringLiteral("00ff7a10c3e9b2480d6")));
        EXPECT_FALSE(run.standardError.contains(QStringLiteral("Ab3De6Gh9")));
    }
}

TEST_F(KeyCommands, NeedTheKeyFromAFileOrStandardInput) {
    const struct {
        QStringList arguments;
        QByteArray standardInput;
        const char* problem;
    } cases[] = {
        {{QStringLiteral("encrypt"), QStringLiteral("x")}, {}, "expected --key KEY_JSON"},
        {{QStringLiteral("decrypt"), QStringLiteral("--key")}, {}, "--key needs a value"},
        // A key typed in place of the path is not echoed.
        {{QStringLiteral("encrypt"), QStringLiteral("--key"), KeyHex, QStringLiteral("x")},
         {},
         "<--key file>: cannot read the file"},
        {{QStringLiteral("encrypt"), QStringLiteral("--key=") + KeyHex, QStringLiteral("x")},
         {},
         "<--key file>: cannot read the file"},
        {{QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("-"),
          QStringLiteral("x")},
         QByteArray("{}"),
         "<standard input>:1: "},
    };
    for (const auto& bad : cases) {
        const ToolRun run = runTool(bad.arguments, bad.standardInput);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.lines, QStringList{QString()});
        EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(bad.problem)))
            << run.standardError.toStdString();
        // Two cases pass the key itself where a path belongs, once as a separate argument and once
        // after "--key=", so an error quoting the path would reveal it.
        EXPECT_FALSE(run.standardError.contains(KeyHex)) << run.standardError.toStdString();
    }
}

} // namespace
