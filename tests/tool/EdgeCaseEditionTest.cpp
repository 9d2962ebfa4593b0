// What verify accepts, the compiler accepts: the edge-case editions (every text at its
// longest, every kind of character the rules let through, unusual symbols) are compiled into
// this test by the build, and what the program reads back from them equals the source.
#include "TestEditions.h"
#include "dictionary/EntryDecipherer.h"
#include "lib/EditionFields.h"
#include "lib/EditionSource.h"
#include "lib/InputLimits.h"

#include <gtest/gtest.h>
#include <variant>

namespace glossary::tool {
namespace {

// One test parameter: the source folder read at run time, and the function that returns the
// edition compiled from it.
struct EdgeCaseEdition {
    const char* folder;
    const Edition& (*compiled)();
};

// GoogleTest finds this by argument-dependent lookup and prints the folder's name for a parameter
// instead of its raw bytes.
void PrintTo(const EdgeCaseEdition& edition, std::ostream* out) {
    *out << edition.folder;
}

// Copied unit by unit: QString::fromUtf16 would take a leading U+FEFF for a byte-order mark.
QString textOf(std::u16string_view stored) {
    return QStringView(stored.data(), static_cast<qsizetype>(stored.size())).toString();
}

class EdgeCaseEditionTest : public ::testing::TestWithParam<EdgeCaseEdition> {};

// Walks the field descriptors and compares the members that are QStrings; a descriptor of another
// member type is passed over. The parameter longest is raised but never reset here, so several
// calls can share one maximum.
template <typename Record>
void expectSameTexts(const Record& source, const Record& compiled,
                     std::span<const FieldDescriptor<Record>> fields, qsizetype& longest) {
    for (const auto& field : fields) {
        if (const auto* text = std::get_if<QString Record::*>(&field.member)) {
            EXPECT_EQ(compiled.*(*text), source.*(*text)) << field.name;
            longest = std::max(longest, (source.*(*text)).size());
        }
    }
}

TEST_P(EdgeCaseEditionTest, CompilesAndReadsBackAsWritten) {
    const EditionSource source =
        readEditionFolder(QStringLiteral(TEST_EDITIONS_DIR "/") + QLatin1String(GetParam().folder));
    const Edition& edition = GetParam().compiled();
    // The key is taken from the compiled edition, so the comparisons below also show that it fits
    // the texts stored beside it.
    const EntryDecipherer decipherer{EditionKey(edition.key)};

    qsizetype longestSetting = 0;
    expectSameTexts(source.settings.constants, edition.constants, editionConstantFields(),
                    longestSetting);
    expectSameTexts(source.settings.interfaceA, edition.interfaceA, interfaceStringFields(),
                    longestSetting);
    expectSameTexts(source.settings.interfaceB, edition.interfaceB, interfaceStringFields(),
                    longestSetting);
    // The maximum over the constants and both interfaces must equal the limit, not just stay
    // within it: a fixture whose longest text was shortened would no longer test the limit, and
    // fails here.
    EXPECT_EQ(longestSetting, SettingTextMaxLength);

    const auto& entries = source.glossary.lang1Entries;
    // The loop indexes both lists by i, so a difference in size has to end the test before it.
    ASSERT_EQ(edition.lang1Entries.size(), entries.size());
    qsizetype longestTerm = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString stored = textOf(edition.lang1Entries[i].storedText);
        EXPECT_EQ(decipherer.DecryptThis(stored), entries[i].term) << i;
        // Measured on the source term, because the stored text is a different form of it.
        longestTerm = std::max(longestTerm, entries[i].term.size());
    }
    EXPECT_EQ(longestTerm, TermMaxLength);

    ASSERT_EQ(edition.notes.size(), source.glossary.notes.size());
    qsizetype longestNotes = 0;
    for (std::size_t i = 0; i < edition.notes.size(); ++i) {
        const QString stored = textOf(edition.notes[i]);
        EXPECT_EQ(decipherer.DecryptThis(stored), source.glossary.notes[i]) << i;
        longestNotes = std::max(longestNotes, source.glossary.notes[i].size());
    }
    EXPECT_EQ(longestNotes, NotesMaxLength);
}

INSTANTIATE_TEST_SUITE_P(Editions, EdgeCaseEditionTest,
                         ::testing::Values(EdgeCaseEdition{"edge-cases", editions::edgeCases9},
                                           EdgeCaseEdition{"edge-cases-plain", editions::x}));

} // namespace
} // namespace glossary::tool
