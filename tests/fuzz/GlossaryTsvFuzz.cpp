// The glossary.tsv reader and the letter-group arrangement on arbitrary files: they either
// give a consistent glossary (IDs 0 to N-1 once each, no empty term, partners linked both
// ways, letter groups in order) or reject the file with "file:line: problem".
#include "EditionFolderFixture.h"
#include "FuzzCheck.h"
#include "lib/ArrangedGlossary.h"
#include "lib/EditionSourceError.h"
#include "lib/GlossaryTsvReader.h"

#include <cstdint>
#include <vector>

namespace gf = glossary::fuzz;
namespace gt = glossary::tool;

namespace {

// Every ID lies below the row count and none comes twice, so N rows use each of 0 to N-1 exactly
// once, in whatever order. Of three rows, the IDs 0, 2, 2 fail at the second 2, and 0, 1, 3 fail
// at the 3.
void checkRows(const std::vector<gt::GlossaryRow>& rows) {
    std::vector<bool> seen(rows.size(), false);
    for (const gt::GlossaryRow& row : rows) {
        // Must come before the ID is used as an index into seen.
        FUZZ_CHECK(row.pairId >= 0 && static_cast<std::size_t>(row.pairId) < rows.size());
        FUZZ_CHECK(!seen[static_cast<std::size_t>(row.pairId)]);
        seen[static_cast<std::size_t>(row.pairId)] = true;
        FUZZ_CHECK(!row.lang1.isEmpty() && !row.lang2.isEmpty());
    }
}

// Called once per language with the two lists swapped, so links are followed from both sides.
void checkList(const std::vector<gt::ArrangedEntry>& entries,
               const std::vector<gt::ArrangedEntry>& partners,
               const std::vector<gt::ArrangedFirstLetter>& firstLetters) {
    FUZZ_CHECK(entries.size() == partners.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const gt::ArrangedEntry& entry = entries[index];
        FUZZ_CHECK(entry.letter >= u'a' && entry.letter <= u'z');
        FUZZ_CHECK(index == 0 || entries[index - 1].letter <= entry.letter);
        // A negative index becomes a huge value here, so the one comparison below rejects it too.
        const auto partner = static_cast<std::size_t>(entry.partnerIndex);
        FUZZ_CHECK(partner < partners.size());
        FUZZ_CHECK(partners[partner].pairId == entry.pairId);
        // If entry 5 points at partner 2, partner 2 must point back at 5.
        FUZZ_CHECK(static_cast<std::size_t>(partners[partner].partnerIndex) == index);
    }
    for (std::size_t group = 0; group < firstLetters.size(); ++group) {
        const auto position = static_cast<std::size_t>(firstLetters[group].indexPosition);
        FUZZ_CHECK(position < entries.size());
        FUZZ_CHECK(entries[position].letter == firstLetters[group].letter);
        // A group starts at the first entry of its letter: with the letters a, a, c, group a is at
        // 0 and group c at 2, never at 1.
        FUZZ_CHECK(position == 0 || entries[position - 1].letter != firstLetters[group].letter);
        FUZZ_CHECK(group == 0 || firstLetters[group - 1].letter < firstLetters[group].letter);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept, as libFuzzer calls this function many times in one
    // process.
    static const gf::EditionFolderFixture Folder;
    const QByteArray content = gf::EditionFolderFixture::bytesOf(data, size);
    Folder.write("glossary.tsv", content);
    const QString path = Folder.pathOf("glossary.tsv");

    try {
        const std::vector<gt::GlossaryRow> rows = gt::readGlossaryTsv(path);
        checkRows(rows);
        const gt::ArrangedGlossary glossary = gt::arrangeGlossary(path, rows);
        FUZZ_CHECK(glossary.lang1Entries.size() == rows.size());
        checkList(glossary.lang1Entries, glossary.lang2Entries, glossary.lang1FirstLetters);
        checkList(glossary.lang2Entries, glossary.lang1Entries, glossary.lang2FirstLetters);
    } catch (const gt::EditionSourceError& error) {
        // A refusal counts as correct only with a message that names the file and line.
        FUZZ_CHECK(gf::EditionFolderFixture::namesFileAndLine(QString::fromStdString(error.what()),
                                                              path, content));
    }
    return 0;
}
