/*
 * Checks how glossary rows become two sorted entry lists, one per language, joined by partner
 * indexes, with a table of where each letter group begins. The rows are built by row, which also
 * sets a source line for error messages, and termsOf reduces entries to their terms so that a
 * whole order is compared at once. A term that has no letter group makes arrangeGlossary throw an
 * error naming the file and line.
 */
#include "lib/ArrangedGlossary.h"

#include "lib/DictionaryOrder.h"
#include "lib/EditionSourceError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

GlossaryRow row(int pairId, const char16_t* lang1, const char16_t* lang2) {
    return GlossaryRow{pairId + 2, pairId, QString::fromUtf16(lang1), QString::fromUtf16(lang2),
                       QString()};
}

QStringList termsOf(const std::vector<ArrangedEntry>& entries) {
    QStringList terms;
    for (const ArrangedEntry& entry : entries) {
        terms.append(entry.term);
    }
    return terms;
}

TEST(DictionaryOrder, GroupsByTheFoldedFirstLetter) {
    EXPECT_EQ(letterGroupOf(QStringLiteral("Ohm")), u'o');
    EXPECT_EQ(letterGroupOf(QString::fromUtf16(u"\u00E9olico")), u'e');
    EXPECT_EQ(letterGroupOf(QString::fromUtf16(u"\u00E6ther")), u'a');
    EXPECT_FALSE(letterGroupOf(QStringLiteral("4-wire")).has_value());
    // Not in the folding table, so not a letter a to z.
    EXPECT_FALSE(letterGroupOf(QString::fromUtf16(u"\u00F2rbita")).has_value());
    // The capital has no group, although the small letter above falls into group a.
    EXPECT_FALSE(letterGroupOf(QString::fromUtf16(u"\u00C6ther")).has_value());
}

TEST(ArrangeGlossary, SortsEachLanguageInDictionaryOrderAndLinksPartners) {
    const std::vector<GlossaryRow> rows = {
        row(0, u"resistenza", u"resistor"), row(1, u"Relè", u"relay"),
        row(2, u"relè", u"relay contact"),  row(3, u"rele", u"reel"),
        row(4, u"anodo", u"anode"),         row(5, u"\u00E6rea", u"air line"),
    };
    // Relè, rele and relè fold alike, so code units decide: R (0x52) comes before r (0x72), and e
    // (0x65) before è (0xE8).
    const ArrangedGlossary glossary = arrangeGlossary(QStringLiteral("g.tsv"), rows);

    // Accents and case do not decide the order; ties go to code units, then to the pair ID.
    EXPECT_EQ(termsOf(glossary.lang1Entries),
              QStringList({QStringLiteral("\u00E6rea"), QStringLiteral("anodo"),
                           QStringLiteral("Relè"), QStringLiteral("rele"), QStringLiteral("relè"),
                           QStringLiteral("resistenza")}));
    // Group a takes positions 0 and 1, so group r begins at 2.
    ASSERT_EQ(glossary.lang1FirstLetters.size(), 2U);
    EXPECT_EQ(glossary.lang1FirstLetters[1].letter, u'r');
    EXPECT_EQ(glossary.lang1FirstLetters[1].indexPosition, 2);

    // The two lists are sorted separately, so an index in one says nothing about the other: Relè
    // is at 2, while relay is at 3, behind reel. The link must reach the same pair and lead back.
    for (std::size_t index = 0; index < glossary.lang1Entries.size(); ++index) {
        const ArrangedEntry& entry = glossary.lang1Entries[index];
        const ArrangedEntry& partner =
            glossary.lang2Entries[static_cast<std::size_t>(entry.partnerIndex)];
        EXPECT_EQ(partner.pairId, entry.pairId);
        EXPECT_EQ(partner.partnerIndex, static_cast<int>(index));
    }
}

TEST(ArrangeGlossary, RejectsATermOutsideTheLetterGroups) {
    const std::vector<GlossaryRow> rows = {row(0, u"anodo", u"anode"),
                                           row(1, u"3-fase", u"3-phase")};
    try {
        arrangeGlossary(QStringLiteral("g.tsv"), rows);
        FAIL() << "accepted a term beginning with a digit";
    } catch (const EditionSourceError& error) {
        EXPECT_STREQ(error.what(), "g.tsv:3: lang1 term \"3-fase\" does not begin with a letter a "
                                   "to z after accent folding");
    }
}

} // namespace
} // namespace glossary::tool
