// The UTF-16 Base64 routines on arbitrary texts: decoding agrees with narrowing (ASCII kept,
// every other unit "?"), the plain reference decoder and reading the bytes as UTF-16LE with
// an odd last byte dropped; encoding then decoding gives the text back.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ReferenceBase64.h"
#include "crypto/Base64.h"

#include <cstdint>

namespace gc = glossary::crypto;
namespace gf = glossary::fuzz;

namespace {

std::u16string referenceDecodeUtf16(const std::u16string& text) {
    std::string narrow;
    for (const char16_t unit : text) {
        narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return gf::FuzzInput::asUtf16(gf::referenceBase64Decode(narrow));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = gf::FuzzInput(data, size).utf16();

    FUZZ_CHECK(gc::B64DecodeText(text) == referenceDecodeUtf16(text));

    const std::u16string encoded = gc::B64EncodeText(text);
    FUZZ_CHECK(encoded.size() == (2 * text.size() + 2) / 3 * 4);
    FUZZ_CHECK(gc::B64DecodeText(encoded) == text);
    return 0;
}
