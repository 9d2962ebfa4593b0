#include "lib/EditionCodeGenerator.h"

#include "lib/EditionSource.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

// MSVC refuses a single string literal of more than 16 KiB; a long notes text must reach the
// compiler in pieces that join back into the whole text.
TEST(EditionCodeGenerator, WritesLongTextsInPiecesEveryCompilerTakes) {
    EditionSource source =
        readEditionFolder(QStringLiteral(TEST_EDITIONS_DIR "/plain-one-language"));
    ASSERT_FALSE(source.settings.hasKey());
    QString longNotes;
    for (int i = 0; i < 3000; ++i) {
        longNotes += QStringLiteral("nota %1 è; ").arg(i);
    }
    source.glossary.notes.at(0) = longNotes;
    const StoredTextMaker storedForm{EditionKey(source.settings.key)};
    const QString code = QString::fromStdString(
        generateEditionCode(source, storedForm, QStringLiteral("longNotes")));

    static const QRegularExpression Literal(QStringLiteral(R"(u"(?:[^"\\]|\\.)*")"));
    qsizetype longest = 0;
    for (const QRegularExpressionMatch& match : Literal.globalMatch(code)) {
        longest = std::max(longest, match.capturedLength());
    }
    EXPECT_LT(longest, 16 * 1024);
    QString joined = code;
    joined.remove(QStringLiteral("\" u\""));
    QString expected = longNotes;
    expected.replace(QStringLiteral("è"), QStringLiteral("\\u00E8"));
    EXPECT_TRUE(joined.contains(expected));
}

} // namespace
} // namespace glossary::tool
