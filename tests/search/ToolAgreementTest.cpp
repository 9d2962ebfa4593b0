#include "TestEditions.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/EntryDecipherer.h"
#include "edition/HexToString.h"
#include "search/FullSearch.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

// One query, given both as the tool's arguments and as the window's options.
struct ToolQuery {
    const char* what;
    const char* editionFolder;
    const Edition& (*edition)();
    QStringList flags;
    SearchOptions (*options)(const EditionConstants&);
    const char16_t* text;
};

void PrintTo(const ToolQuery& query, std::ostream* os) {
    *os << query.what;
}

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun RunTool(const ToolQuery& query) {
    QProcess tool;
    QStringList arguments{QStringLiteral("search"), QStringLiteral(GLOSSARY_TEST_EDITIONS_DIR "/") +
                                                        QString::fromLatin1(query.editionFolder)};
    arguments << query.flags << QStringLiteral("--") << QString::fromUtf16(query.text);
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    tool.waitForFinished(60000);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// The window's search on the compiled edition, whose texts are in stored form and go
// through the program's decipherment: a path independent of the tool's plain reading.
FullSearchOutcome SearchCompiledEdition(const ToolQuery& query, SearchMessages& messages) {
    const Edition& edition = query.edition();
    const DictionaryStore store = LoadDictionaryStore(edition);
    const EntryDecipherer decipherer(edition.constants.PassPhrasePrefix,
                                     HexToString(edition.constants.EditionKeyHex));
    messages = ComposeSearchMessages(edition.interfaceA, edition.constants, InterfaceLanguage::A);
    const GlossarySource source{store, edition.constants, [&decipherer](const QString& stored) {
                                    return decipherer.DecryptThis(stored);
                                }};
    return RunFullSearch(source, query.options(edition.constants), QString::fromUtf16(query.text),
                         messages);
}

QString ListingOf(const FullSearchOutcome& outcome, bool twoLanguages) {
    QString listing;
    for (const ResultRow& row : outcome.Rows) {
        listing += twoLanguages ? row.Caption + u'\t' + row.SubItem : row.Caption;
        listing += u'\n';
    }
    return listing + outcome.CountLabel + u'\n';
}

class ToolAgreementTest : public testing::TestWithParam<ToolQuery> {};

TEST_P(ToolAgreementTest, ToolPrintsTheEnginesRowsAndLabel) {
    const ToolQuery& query = GetParam();
    SearchMessages messages;
    const FullSearchOutcome outcome = SearchCompiledEdition(query, messages);
    const ToolRun run = RunTool(query);
    if (outcome.TooShort) {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_EQ(run.errors, messages.msgMinSearchLength + u'\n');
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.output.toStdString(),
              ListingOf(outcome, query.edition().constants.LanguageCount == 2).toStdString());
}

SearchOptions StartUp(const EditionConstants& constants) {
    return StartUpSearchOptions(constants);
}

SearchOptions WholeWordsCaseSensitive(const EditionConstants& constants) {
    SearchOptions options = StartUpSearchOptions(constants);
    options.WholeWordsOnly = true;
    options.CaseSensitive = true;
    return options;
}

SearchOptions RespectAccentsLanguage2Order2(const EditionConstants& constants) {
    SearchOptions options = StartUpSearchOptions(constants);
    options.IgnoreAccents = false;
    options.SearchInLang1 = false;
    options.Order = DisplayOrder::Lang2First;
    return options;
}

using editions::notesOneLanguageEdition;
using editions::plainOneLanguageEdition;

INSTANTIATE_TEST_SUITE_P(
    Queries, ToolAgreementTest,
    testing::Values(
        ToolQuery{"substring", "plain-one-language", plainOneLanguageEdition, {}, StartUp, u"tor"},
        ToolQuery{"whole words, case",
                  "plain-one-language",
                  plainOneLanguageEdition,
                  {QStringLiteral("--whole-words"), QStringLiteral("--case-sensitive")},
                  WholeWordsCaseSensitive,
                  u"Bakelite"},
        ToolQuery{"no match, letter edition",
                  "plain-one-language",
                  plainOneLanguageEdition,
                  {},
                  StartUp,
                  u"xyzzy"},
        ToolQuery{"too short", "plain-one-language", plainOneLanguageEdition, {}, StartUp, u" ab "},
        ToolQuery{"accents, language 2, order 2",
                  "notes-one-language",
                  notesOneLanguageEdition,
                  {QStringLiteral("--respect-accents"), QStringLiteral("--in"), QStringLiteral("2"),
                   QStringLiteral("--order"), QStringLiteral("2")},
                  RespectAccentsLanguage2Order2,
                  u"ore"},
        ToolQuery{"no match, whole-list edition",
                  "notes-one-language",
                  notesOneLanguageEdition,
                  {},
                  StartUp,
                  u"xyzzy"}));

} // namespace
} // namespace glossary
