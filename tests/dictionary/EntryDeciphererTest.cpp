#include "dictionary/EntryDecipherer.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

struct KeylessCase {
    const char* name;
    QString stored;
    QString shown;
};

void PrintTo(const KeylessCase& keylessCase, std::ostream* out) {
    *out << keylessCase.name;
}

class KeylessDecipherment : public ::testing::TestWithParam<KeylessCase> {};

TEST_P(KeylessDecipherment, ShowsTheStoredTextWithLineBreaksRestored) {
    const EntryDecipherer decipherer{QString(), QString()};
    EXPECT_EQ(decipherer.DecryptThis(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeylessDecipherment,
    ::testing::Values(
        KeylessCase{"Empty", QString(), QString()},
        KeylessCase{"NoMarker", QStringLiteral("relè #13 10"), QStringLiteral("relè #13 10")},
        KeylessCase{"OneMarker", QStringLiteral("a#13#10b"), QStringLiteral("a\r\nb")},
        KeylessCase{"TwoInARow", QStringLiteral("a#13#10#13#10b"), QStringLiteral("a\r\n\r\nb")},
        KeylessCase{"Scattered", QStringLiteral("#13#10a#13#10b#13#10"),
                    QStringLiteral("\r\na\r\nb\r\n")},
        KeylessCase{"MixedCaseAround", QStringLiteral("Ab#13#10cD"), QStringLiteral("Ab\r\ncD")},
        KeylessCase{"NotAMarkerWhenBroken", QStringLiteral("#13#1#10"),
                    QStringLiteral("#13#1#10")}),
    [](const ::testing::TestParamInfo<KeylessCase>& caseInfo) { return caseInfo.param.name; });

} // namespace
} // namespace glossary
