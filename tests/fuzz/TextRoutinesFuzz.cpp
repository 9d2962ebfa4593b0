// The text routines held against plain references on arbitrary UTF-16 texts (lone
// surrogates, NUL and all): StrContains and StrPosition against std::u16string::find,
// FoldAccents and FoldAccentsInPlace against a character-by-character table, StrLeft against
// substr.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "text/TextRoutines.h"

#include <QString>
#include <cstdint>

namespace gf = glossary::fuzz;

namespace {

// The accent-folding table, one character at a time, written out independently of the
// program's own table.
std::u16string referenceFolding(char16_t c) {
    switch (c) {
    case u'\u00C5':
    case u'\u00C0':
        return u"A";
    case u'\u00E5':
    case u'\u00E2':
    case u'\u00E1':
    case u'\u00E0':
    case u'\u00E3':
        return u"a";
    case u'\u00E7':
        return u"c";
    case u'\u00C9':
    case u'\u00C8':
        return u"E";
    case u'\u00E8':
    case u'\u00E9':
    case u'\u00EA':
    case u'\u00EB':
        return u"e";
    case u'\u00CE':
        return u"I";
    case u'\u00EE':
    case u'\u00EC':
    case u'\u00ED':
    case u'\u00EF':
        return u"i";
    case u'\u00F1':
        return u"n";
    case u'\u00F4':
    case u'\u00F3':
    case u'\u00F6':
        return u"o";
    case u'\u00D9':
        return u"U";
    case u'\u00F9':
    case u'\u00FB':
        return u"u";
    case u'\u00E6':
        return u"ae";
    case u'\u0153':
        return u"oe";
    case u'\u0161':
        return u"s";
    default:
        return std::u16string(1, c);
    }
}

std::u16string referenceFoldAccents(const std::u16string& text) {
    std::u16string folded;
    for (const char16_t c : text) {
        folded += referenceFolding(c);
    }
    return folded;
}

int referencePosition(const std::u16string& text, const std::u16string& findText) {
    if (text.empty() || findText.empty()) {
        return 0;
    }
    const std::size_t at = text.find(findText);
    return at == std::u16string::npos ? 0 : static_cast<int>(at) + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [text, findText] = gf::FuzzInput(data, size).splitUtf16();
    // Not QString::fromStdU16String, which would drop a leading U+FEFF as a byte-order mark.
    const QString qText = QStringView(text).toString();
    const QString qFindText = QStringView(findText).toString();

    const int position = referencePosition(text, findText);
    FUZZ_CHECK(glossary::StrPosition(qText, qFindText) == position);
    FUZZ_CHECK(glossary::StrContains(qText, qFindText) == (position > 0));

    const std::u16string folded = referenceFoldAccents(text);
    FUZZ_CHECK(glossary::FoldAccents(qText).toStdU16String() == folded);
    QString inPlace = qText;
    glossary::foldAccentsInPlace(inPlace);
    FUZZ_CHECK(inPlace.toStdU16String() == folded);
    FUZZ_CHECK(qText.toStdU16String() == text); // a shared copy is never folded with it

    const auto count = static_cast<std::uint16_t>(findText.size());
    FUZZ_CHECK(glossary::StrLeft(qText, count).toStdU16String() == text.substr(0, count));
    return 0;
}
