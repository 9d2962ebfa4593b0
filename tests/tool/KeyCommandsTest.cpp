#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString prefix = QStringLiteral("Ab3De6Gh9J");
const QString keyHex = QStringLiteral("00ff7a10c3e9b2480d6e");

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString standardError;
};

ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    QString output = QString::fromUtf8(tool.readAllStandardOutput());
    if (output.endsWith(u'\n')) {
        output.chop(1);
    }
    return {tool.exitCode(), output.split(u'\n'), QString::fromUtf8(tool.readAllStandardError())};
}

TEST(KeyCommands, DecryptGivesBackWhatEncryptMade) {
    const QStringList terms = {QStringLiteral("relè"), QString::fromUtf16(u"\u03A9 \U0001D714"),
                               QStringLiteral("trasformatore")};
    const ToolRun encrypted =
        runTool(QStringList{QStringLiteral("encrypt"), QStringLiteral("--prefix"), prefix,
                            QStringLiteral("--key-hex"), keyHex} +
                terms);
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.standardError.toStdString();
    ASSERT_EQ(encrypted.lines.size(), terms.size());
    EXPECT_NE(encrypted.lines.front(), terms.front());

    const ToolRun decrypted =
        runTool(QStringList{QStringLiteral("decrypt"), QStringLiteral("--prefix"), prefix,
                            QStringLiteral("--key-hex"), keyHex} +
                encrypted.lines);
    ASSERT_EQ(decrypted.exitCode, 0) << decrypted.standardError.toStdString();
    EXPECT_EQ(decrypted.lines, terms);
}

TEST(KeyCommands, RefuseBadKeyMaterialWithoutEchoingIt) {
    const struct {
        QString prefix;
        QString keyHex;
        const char* problem;
    } cases[] = {
        {QStringLiteral("Ab3De6Gh9"), keyHex, "--prefix must be 10 ASCII letters or digits"},
        {prefix, QStringLiteral("00ff7a10c3e9b2480d6"), "--key-hex must be 20 hexadecimal digits"},
        {prefix, QStringLiteral("00ff7a10c3e9b2480d6g"), "--key-hex must be 20 hexadecimal digits"},
    };
    for (const auto& bad : cases) {
        const ToolRun run =
            runTool({QStringLiteral("encrypt"), QStringLiteral("--prefix"), bad.prefix,
                     QStringLiteral("--key-hex"), bad.keyHex, QStringLiteral("x")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.standardError.contains(QLatin1String(bad.problem)))
            << run.standardError.toStdString();
        EXPECT_FALSE(run.standardError.contains(bad.keyHex));
        EXPECT_FALSE(run.standardError.contains(bad.prefix));
    }
}

} // namespace
