// Every --symbol that build accepts gives source that compiles, whatever macro or keyword the
// name is elsewhere: the build has compiled the editions of tests/tool/CMakeLists.txt's hostile
// symbols in one translation unit, and each holds the edition it was made from.
#include "HostileSymbolEditions.h"
#include "TestEditions.h"
#include "lib/EditionCodeGenerator.h"

#include <QString>
#include <gtest/gtest.h>

namespace glossary::tool {
namespace {

TEST(HostileSymbol, IsAcceptedCompilesAndHoldsItsEdition) {
    const Edition& source = editions::notesEdition();
    const std::vector<editions::HostileSymbolEdition> compiled = editions::hostileSymbolEditions();
    ASSERT_FALSE(compiled.empty());
    for (const editions::HostileSymbolEdition& edition : compiled) {
        SCOPED_TRACE(edition.symbol);
        EXPECT_FALSE(editionSymbolProblem(QString::fromLatin1(edition.symbol)).has_value());
        const Edition& built = edition.compiled();
        EXPECT_EQ(built.lang1Entries.size(), source.lang1Entries.size());
        EXPECT_EQ(built.notes.size(), source.notes.size());
        EXPECT_EQ(built.key.EditionKeyHex, source.key.EditionKeyHex);
        EXPECT_EQ(built.constants.AppTitleIntA, source.constants.AppTitleIntA);
    }
}

} // namespace
} // namespace glossary::tool
