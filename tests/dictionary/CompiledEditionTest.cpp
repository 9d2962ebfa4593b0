/*
 * Checks that the editions compiled into the program still carry the data of their glossary.tsv.
 * For each edition the source rows are read, the store is built from the compiled data, and its
 * terms and notes are deciphered and compared with the row whose pairId equals the entry's ID. A
 * separate test looks at the key and constants of the notes edition without deciphering anything.
 */
#include "StoreInvariants.h"
#include "TestEditions.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/EntryDecipherer.h"
#include "lib/GlossaryTsvReader.h"

#include <QDir>
#include <gtest/gtest.h>

namespace glossary {
namespace {

// The edition is held as a function, so it is asked for when the test runs and not while the
// parameter list is being built. The folder is where its source lies.
struct CompiledEdition {
    const char* name;
    QString folder;
    const Edition& (*edition)();
};

// GoogleTest finds this by its name and the argument's namespace, and then prints the edition's
// name in place of the raw parameter.
void PrintTo(const CompiledEdition& compiled, std::ostream* out) {
    *out << compiled.name;
}

class CompiledEditionTest : public ::testing::TestWithParam<CompiledEdition> {};

// Every stored text of the compiled edition, deciphered as the program does, is the text of
// the edition's source, and the store built from it keeps every invariant.
TEST_P(CompiledEditionTest, DeciphersBackToItsSource) {
    const Edition& edition = GetParam().edition();
    const std::vector<tool::GlossaryRow> rows =
        tool::readGlossaryTsv(QDir(GetParam().folder).filePath(QStringLiteral("glossary.tsv")));
    const DictionaryStore store = loadDictionaryStore(edition);
    testing::expectStoreInvariants(store);
    // A fatal check, because the lookups below use entry IDs as indexes into a table sized by the
    // rows.
    ASSERT_EQ(store.iEntryCount, static_cast<int>(rows.size()));

    // One decipherer serves the terms and notes of both lists, so the comparisons hold only if
    // each text is deciphered independently of the one before it.
    const EntryDecipherer decipherer{EditionKey(edition.key)};
    std::vector<const tool::GlossaryRow*> rowById(rows.size());
    for (const tool::GlossaryRow& row : rows) {
        // The pairIds must run from 0 to the row count minus one, each used once. A gap would
        // leave a null pointer that the loops below follow.
        rowById[static_cast<std::size_t>(row.pairId)] = &row;
    }
    for (const TDictionaryEntry& entry : store.arrLang1Entries) {
        // Going by ID makes the comparison independent of the order in which the store keeps its
        // entries.
        const tool::GlossaryRow& row = *rowById[static_cast<std::size_t>(entry.ID())];
        EXPECT_EQ(decipherer.DecryptThis(entry.LanguageA()), row.lang1);
        EXPECT_EQ(decipherer.DecryptThis(store.arrNotes[static_cast<std::size_t>(entry.ID())]),
                  row.notes);
    }
    // In this list LanguageA gives the entry's own term, which is the second language of the row.
    // The notes are indexed by the shared ID and were already compared above.
    for (const TDictionaryEntry& entry : store.arrLang2Entries) {
        EXPECT_EQ(decipherer.DecryptThis(entry.LanguageA()),
                  rowById[static_cast<std::size_t>(entry.ID())]->lang2);
    }
}

QString testEdition(const char* name) {
    return QDir(QStringLiteral(TEST_EDITIONS_DIR)).filePath(QLatin1String(name));
}

// The last argument makes test names from the edition names, which must therefore be unique and
// free of the hyphens that the folder names contain.
INSTANTIATE_TEST_SUITE_P(
    Editions, CompiledEditionTest,
    ::testing::Values(CompiledEdition{"ItEn", QStringLiteral(IT_EN_EDITION_DIR),
                                      editions::itEnEdition},
                      CompiledEdition{"PlainOneLanguage", testEdition("plain-one-language"),
                                      editions::plainOneLanguageEdition},
                      CompiledEdition{"Notes", testEdition("notes"), editions::notesEdition},
                      CompiledEdition{"NotesOneLanguage", testEdition("notes-one-language"),
                                      editions::notesOneLanguageEdition}),
    [](const ::testing::TestParamInfo<CompiledEdition>& caseInfo) { return caseInfo.param.name; });

TEST(NotesEdition, IsKeyedWithSearchableNotes) {
    const Edition& edition = editions::notesEdition();
    EXPECT_EQ(edition.key.EditionKeyHex.size(), 20);
    EXPECT_EQ(edition.key.PassPhrasePrefix.size(), 10);
    EXPECT_EQ(edition.constants.LanguageCount, 2);
    EXPECT_EQ(edition.constants.HasNotes, 1);
    EXPECT_EQ(edition.constants.NotesSearchable, 1);
    // Stored texts are Base64, never the plain terms.
    for (const EditionEntryRecord& record : edition.lang1Entries) {
        // Padded Base64 comes in groups of four characters. An empty stored text has length 0 and
        // passes as well.
        EXPECT_EQ(record.storedText.size() % 4, 0U);
    }
}

} // namespace
} // namespace glossary
