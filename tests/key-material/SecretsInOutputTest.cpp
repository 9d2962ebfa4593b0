// Neither glossary-tool nor the program writes a pass phrase, an edition key or a notes text
// in clear: not to standard output, not to standard error, not into any file. The tool runs
// its subcommands on a copy of a keyed test edition (and on copies spoilt in the key file);
// the program runs for a moment on the offscreen platform with every place it could write
// to pointed at an empty folder.
#include "dictionary/EditionKey.h"
#include "edition/HexToString.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glossary {
namespace {

EditionKeySettings readKeySettings(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QJsonObject key = QJsonDocument::fromJson(file.readAll()).object();
    return {key.value(QLatin1String("PassPhrasePrefix")).toString(),
            key.value(QLatin1String("EditionKeyHex")).toString()};
}

QByteArray utf16Le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

// What must never appear in clear anywhere: the pass phrase in either encoding.
QList<QByteArray> passPhraseForms(const EditionKeySettings& key) {
    const QString passPhrase = key.PassPhrasePrefix + HexToString(key.EditionKeyHex);
    return {passPhrase.toUtf8(), utf16Le(passPhrase), passPhrase.toLatin1()};
}

// What must not appear in what a run prints: the key settings themselves as well.
QList<QByteArray> printedSecrets(const EditionKeySettings& key) {
    return passPhraseForms(key) + QList<QByteArray>{key.PassPhrasePrefix.toUtf8(),
                                                    key.EditionKeyHex.toUtf8(),
                                                    key.EditionKeyHex.toUpper().toUtf8()};
}

void expectFreeOf(const QByteArray& text, const QList<QByteArray>& secrets, const QString& where) {
    for (const QByteArray& secret : secrets) {
        EXPECT_FALSE(text.contains(secret))
            << where.toStdString() << " holds a secret: " << secret.toHex().toStdString();
    }
}

// Every file below a folder, with its content.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            files.insert(file.fileName(), file.readAll());
        }
    }
    return files;
}

struct ToolOutput {
    QByteArray standardOutput;
    QByteArray standardError;
};

ToolOutput runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.readAllStandardOutput(), tool.readAllStandardError()};
}

// A keyed test edition copied to a temporary folder, with an output folder beside it.
class KeyedEditionCopy {
public:
    KeyedEditionCopy() {
        EXPECT_TRUE(QDir().mkpath(editionPath()));
        for (const char* name : {"edition.json", "key.json", "glossary.tsv"}) {
            EXPECT_TRUE(
                QFile::copy(QStringLiteral(TEST_EDITIONS_DIR "/notes/") + QLatin1String(name),
                            QDir(editionPath()).filePath(QLatin1String(name))));
        }
    }
    QString editionPath() const { return m_dir.filePath(QStringLiteral("edition")); }
    QString outputPath() const { return m_dir.filePath(QStringLiteral("out")); }
    QString root() const { return m_dir.path(); }

    void writeKeyFile(const QByteArray& content) const {
        QFile file(QDir(editionPath()).filePath(QStringLiteral("key.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private:
    QTemporaryDir m_dir;
};

// The notes texts of the test edition (the fourth column, escapes left as written: the
// texts chosen have none).
QList<QByteArray> notesTexts() {
    QFile glossary(QStringLiteral(TEST_EDITIONS_DIR "/notes/glossary.tsv"));
    EXPECT_TRUE(glossary.open(QIODevice::ReadOnly));
    QList<QByteArray> notes;
    for (const QByteArray& line : glossary.readAll().split('\n')) {
        const QList<QByteArray> columns = line.split('\t');
        if (columns.size() == 4 && columns[3].size() >= 8 && !columns[3].contains('\\') &&
            columns[3] != "notes") {
            notes << columns[3].trimmed();
        }
    }
    return notes;
}

TEST(SecretsInOutput, ToolSubcommandsPrintAndWriteNoKeyOrNotesInClear) {
    const EditionKeySettings key =
        readKeySettings(QStringLiteral(TEST_EDITIONS_DIR "/notes/key.json"));
    ASSERT_FALSE(key.EditionKeyHex.isEmpty());
    const QList<QByteArray> notes = notesTexts();
    ASSERT_GE(notes.size(), 3);
    const KeyedEditionCopy copy;

    const QList<QStringList> commands = {
        {QStringLiteral("build"), copy.editionPath(), copy.outputPath()},
        {QStringLiteral("verify"), copy.editionPath()},
        {QStringLiteral("search"), copy.editionPath(), QStringLiteral("motore")},
        {QStringLiteral("search"), copy.editionPath(), QStringLiteral("--in"),
         QStringLiteral("both"), QStringLiteral("--"), QStringLiteral("ohm")},
        {QStringLiteral("search"), copy.editionPath(), QStringLiteral("zz")},
        {QStringLiteral("search"), copy.editionPath(), QStringLiteral("--order")},
    };
    for (const QStringList& command : commands) {
        const ToolOutput run = runTool(command);
        const QString where = command.join(u' ');
        expectFreeOf(run.standardOutput, printedSecrets(key) + notes, where + " (stdout)");
        expectFreeOf(run.standardError, printedSecrets(key) + notes, where + " (stderr)");
    }

    const QMap<QString, QByteArray> written = filesBelow(copy.outputPath());
    ASSERT_EQ(written.size(), 1);
    // The generated source must hold the key settings, from which the program makes the pass
    // phrase; the pass phrase itself and the texts must not be there in clear.
    const QByteArray generated = written.values().value(0);
    expectFreeOf(generated, passPhraseForms(key) + notes, written.keys().value(0));
    EXPECT_FALSE(generated.contains("motore asincrono"));
}

TEST(SecretsInOutput, ToolMessagesAboutABadKeyDoNotRepeatIt) {
    const EditionKeySettings key{QStringLiteral("Tq7Vx2Kp9L"),
                                 QStringLiteral("5a1f03c7e9b2480d6e11")};
    const QList<QByteArray> badKeyFiles = {
        R"({"EditionKeyHex": "5a1f03c7e9b2480d6e11f", "PassPhrasePrefix": "Tq7Vx2Kp9L"})",
        R"({"EditionKeyHex": "5a1f03c7e9b2480d6e11", "PassPhrasePrefix": "Tq7Vx2Kp9L!"})",
        R"({"EditionKeyHex": "5a1f03c7e9b2480d6e11", "PassPhrasePrefix": "Tq7Vx2Kp9L", "x": 1})",
        R"({"EditionKeyHex": "5a1f03c7e9b2480d6e11" "PassPhrasePrefix": "Tq7Vx2Kp9L"})",
    };
    for (const QByteArray& keyFile : badKeyFiles) {
        const KeyedEditionCopy copy;
        copy.writeKeyFile(keyFile);
        for (const QStringList& command :
             {QStringList{QStringLiteral("build"), copy.editionPath(), copy.outputPath()},
              QStringList{QStringLiteral("verify"), copy.editionPath()}}) {
            const ToolOutput run = runTool(command);
            EXPECT_FALSE(run.standardError.isEmpty()) << keyFile.toStdString();
            expectFreeOf(run.standardOutput + run.standardError, printedSecrets(key),
                         QString::fromUtf8(keyFile));
        }
        EXPECT_FALSE(QDir(copy.outputPath()).exists());
    }
}

TEST(SecretsInOutput, TheProgramPrintsAndWritesNoKey) {
    const EditionKeySettings key = readKeySettings(QStringLiteral(COMPILED_EDITION_KEY_FILE));
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        environment.insert(QLatin1String(name), home.path());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(GLOSSARY_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // Start-up lists the whole glossary, deciphering every term, and opens the about panel.
    EXPECT_FALSE(program.waitForFinished(3000)) << "the program ended by itself";
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }

    expectFreeOf(program.readAllStandardOutput() + program.readAllStandardError(),
                 printedSecrets(key), QStringLiteral("the program's output"));
    const QMap<QString, QByteArray> written = filesBelow(home.path());
    for (auto file = written.begin(); file != written.end(); ++file) {
        expectFreeOf(file.value(), printedSecrets(key), file.key());
    }
}

} // namespace
} // namespace glossary
