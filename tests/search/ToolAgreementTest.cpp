/*
 * Runs each query twice, once through the command-line tool as a separate process and once through
 * the search engine inside the test, and demands the same result. A ToolQuery therefore holds the
 * search in two forms, flags for the tool and an options function for the engine, which must
 * describe the same search. The engine's outcome is written out by listingOf in the tool's output
 * format and compared as text. Exit codes are checked too, and for a text that is too short the
 * error output.
 */
#include "TestEditions.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/EntryDecipherer.h"
#include "edition/CompiledEdition.h"
#include "search/FullSearch.h"
#include "text/DroppedSearchText.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

// One query, given both as the tool's arguments and as the window's options.
struct ToolQuery {
    const char* what;
    // The tool reads this folder while the engine uses the edition below, so both must name the
    // same edition.
    const char* editionFolder;
    // A function, so the edition is fetched while the test runs and not when the table of queries
    // is built.
    const Edition& (*edition)();
    QStringList flags;
    // Receives the edition's constants, because the start-up options it begins with are derived
    // from them.
    SearchOptions (*options)(const EditionConstants&);
    // The tool gets this text uncut, while the engine gets it cut to the search box, so the tool
    // has to make the same cut itself.
    const char16_t* text;
    InterfaceLanguage interface = InterfaceLanguage::A;
};

void PrintTo(const ToolQuery& query, std::ostream* os) {
    *os << query.what;
}

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The arguments go to the process as a list, without a shell, so spaces around the search text
// arrive intact.
ToolRun runTool(const ToolQuery& query) {
    QProcess tool;
    QStringList arguments{QStringLiteral("search"), QString::fromUtf8(query.editionFolder)};
    arguments << query.flags;
    // Interface A is left out of the arguments, so those queries also check that it is the tool's
    // default.
    if (query.interface == InterfaceLanguage::B) {
        arguments << QStringLiteral("--interface") << QStringLiteral("B");
    }
    // By the usual convention the double hyphen ends the options, so a search text that starts
    // with a hyphen is not taken for a flag.
    arguments << QStringLiteral("--") << QString::fromUtf16(query.text);
    tool.start(QStringLiteral(GLOSSARY_TOOL_PATH), arguments);
    tool.waitForFinished(60000);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// The window's search on the compiled edition, whose texts are in stored form and go
// through the program's decipherment: a path independent of the tool's plain reading.
FullSearchOutcome searchCompiledEdition(const ToolQuery& query, SearchMessages& messages) {
    const Edition& edition = query.edition();
    const DictionaryStore store = loadDictionaryStore(edition);
    // The lambda below holds a reference to this object, which therefore has to exist until the
    // search has returned.
    const EntryDecipherer decipherer{EditionKey(edition.key)};
    // Handed back through the parameter, because the test needs the same texts again for the count
    // label and the message about short texts.
    messages = composeSearchMessages(query.interface == InterfaceLanguage::A ? edition.interfaceA
                                                                             : edition.interfaceB,
                                     edition.constants, query.interface);
    const GlossarySource source{store, edition.constants, [&decipherer](const QString& stored) {
                                    return decipherer.DecryptThis(stored);
                                }};
    // Cut as the search box cuts what is dropped or pasted into it.
    return runFullSearch(
        source, query.options(edition.constants),
        droppedSearchText(QString::fromUtf16(query.text), edition.constants.SearchTextMaxLength));
}

// Each row ends with a line break, and the count label follows as the last line, so a search
// without matches gives the label line alone. In a two-language edition a tab separates the
// caption from the second text.
QString listingOf(const FullSearchOutcome& outcome, const SearchMessages& messages,
                  bool twoLanguages) {
    QString listing;
    for (const ResultRow& row : outcome.rows) {
        listing += twoLanguages ? row.caption + u'\t' + row.subItem : row.caption;
        listing += u'\n';
    }
    return listing + countLabelOf(outcome.count, messages) + u'\n';
}

class ToolAgreementTest : public testing::TestWithParam<ToolQuery> {};

TEST_P(ToolAgreementTest, ToolPrintsTheEnginesRowsAndLabel) {
    const ToolQuery& query = GetParam();
    SearchMessages messages;
    // Must run before the comparisons, since it also fills messages.
    const FullSearchOutcome outcome = searchCompiledEdition(query, messages);
    const ToolRun run = runTool(query);
    // A search text that is too short has no rows to compare: the tool must exit with 2, print
    // nothing and put the message on the error output.
    if (outcome.tooShort) {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_EQ(run.errors, messages.msgMinSearchLength + u'\n');
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Compared as std::string, which GoogleTest prints as readable text when the two differ.
    EXPECT_EQ(
        run.output.toStdString(),
        listingOf(outcome, messages, query.edition().constants.LanguageCount == 2).toStdString());
}

SearchOptions startUp(const EditionConstants& constants) {
    return startUpSearchOptions(constants);
}

// The counterpart of --whole-words and --case-sensitive; what the flags leave unsaid keeps its
// start-up value on both sides.
SearchOptions wholeWordsCaseSensitive(const EditionConstants& constants) {
    SearchOptions options = startUpSearchOptions(constants);
    options.wholeWordsOnly = true;
    options.caseSensitive = true;
    return options;
}

// The counterpart of --respect-accents, --in 2 and --order 2. A change here needs the same change
// in the flags of the query that uses it, or the two sides run different searches.
SearchOptions respectAccentsLanguage2Order2(const EditionConstants& constants) {
    SearchOptions options = startUpSearchOptions(constants);
    options.ignoreAccents = false;
    options.searchInLang1 = false;
    options.order = DisplayOrder::Lang2First;
    return options;
}

// Adjacent string literals are joined at compile time, so the macro must expand to a quoted
// literal.
constexpr const char* PlainOneLanguage = GLOSSARY_TEST_EDITIONS_DIR "/plain-one-language";
constexpr const char* NotesOneLanguage = GLOSSARY_TEST_EDITIONS_DIR "/notes-one-language";
constexpr const char* ThisEdition = GLOSSARY_COMPILED_EDITION_DIR;

// Matches --whole-words, --in 2 and --order 2; accents stay at the start-up setting, unlike in
// respectAccentsLanguage2Order2.
SearchOptions wholeWordsLanguage2Order2(const EditionConstants& constants) {
    SearchOptions options = startUpSearchOptions(constants);
    options.wholeWordsOnly = true;
    options.searchInLang1 = false;
    options.order = DisplayOrder::Lang2First;
    return options;
}

using editions::compiledEdition;
using editions::notesOneLanguageEdition;
using editions::plainOneLanguageEdition;

// Each row's flags and options function must be changed together. In the surrogate row, 36 spaces
// and "tor" fill 39 units, so the pair would occupy units 40 and 41; it is dropped as a whole and
// "tor" remains. The rows with interface B check that the tool words its label in the chosen
// language.
INSTANTIATE_TEST_SUITE_P(
    Queries, ToolAgreementTest,
    testing::Values(
        ToolQuery{"substring", PlainOneLanguage, plainOneLanguageEdition, {}, startUp, u"tor"},
        ToolQuery{"whole words, case",
                  PlainOneLanguage,
                  plainOneLanguageEdition,
                  {QStringLiteral("--whole-words"), QStringLiteral("--case-sensitive")},
                  wholeWordsCaseSensitive,
                  u"Bakelite"},
        // Longer than the search box: the 41st unit on is cut off, which leaves "tor".
        ToolQuery{"cut to the search box",
                  PlainOneLanguage,
                  plainOneLanguageEdition,
                  {},
                  startUp,
                  u"                                     torXYZ"},
        // A character that would be cut in two is left out whole.
        ToolQuery{"cut before a surrogate pair",
                  PlainOneLanguage,
                  plainOneLanguageEdition,
                  {},
                  startUp,
                  u"                                    tor\U0001D714"},
        ToolQuery{"no match, letter edition",
                  PlainOneLanguage,
                  plainOneLanguageEdition,
                  {},
                  startUp,
                  u"xyzzy"},
        ToolQuery{"too short", PlainOneLanguage, plainOneLanguageEdition, {}, startUp, u" ab "},
        ToolQuery{"accents, language 2, order 2",
                  NotesOneLanguage,
                  notesOneLanguageEdition,
                  {QStringLiteral("--respect-accents"), QStringLiteral("--in"), QStringLiteral("2"),
                   QStringLiteral("--order"), QStringLiteral("2")},
                  respectAccentsLanguage2Order2,
                  u"ore"},
        ToolQuery{"no match, whole-list edition",
                  NotesOneLanguage,
                  notesOneLanguageEdition,
                  {},
                  startUp,
                  u"xyzzy"},
        ToolQuery{
            "this edition, enciphered", ThisEdition, compiledEdition, {}, startUp, u"tensione"},
        ToolQuery{"this edition, whole words, language 2 first",
                  ThisEdition,
                  compiledEdition,
                  {QStringLiteral("--whole-words"), QStringLiteral("--in"), QStringLiteral("2"),
                   QStringLiteral("--order"), QStringLiteral("2")},
                  wholeWordsLanguage2Order2,
                  u"motor",
                  InterfaceLanguage::B},
        ToolQuery{"this edition, no match, interface B",
                  ThisEdition,
                  compiledEdition,
                  {},
                  startUp,
                  u"  xyzzy ",
                  InterfaceLanguage::B}));

} // namespace
} // namespace glossary
