// The 8-bit Base64 routines on arbitrary bytes: decoding agrees with a plain reference
// decoder and never writes past the room it asks for; encoding then decoding gives the
// bytes back.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ReferenceBase64.h"
#include "crypto/Base64.h"

#include <cstdint>
#include <memory>

namespace gc = glossary::crypto;
namespace gf = glossary::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = gf::FuzzInput(data, size).bytes();

    const std::string decoded = gc::B64DecodeText(input);
    FUZZ_CHECK(decoded == gf::referenceBase64Decode(input));

    // Exactly the room the decoder's contract asks for, so that AddressSanitizer sees any
    // write beyond it.
    const std::size_t room = size / 4 * 3;
    const auto output = std::make_unique<std::uint8_t[]>(room);
    const std::size_t written = gc::B64DecodeBuffer(data, output.get(), size);
    FUZZ_CHECK(written == decoded.size());
    FUZZ_CHECK(written <= room);

    const std::string encoded = gc::B64EncodeText(input);
    FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4);
    FUZZ_CHECK(gc::B64DecodeText(encoded) == input);
    return 0;
}
