// DecryptString on arbitrary stored texts under arbitrary pass phrases: the shown text has
// one unit per two decoded bytes, enciphering it again from the starting vector gives the
// stored text's own bytes back, and burning leaves only the wipe pattern behind.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "KeyMaterialAccess.h"
#include "crypto/Base64.h"
#include "crypto/Cast256.h"
#include "crypto/SecureWipe.h"
#include "crypto/Sha1.h"

#include <cstdint>

namespace gc = glossary::crypto;
namespace gf = glossary::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [passPhrase, stored] = gf::FuzzInput(data, size).splitUtf16();

    gc::TCast256 cipher;
    cipher.InitStr(passPhrase, gc::HashClassOf<gc::TSha1>);
    const std::u16string shown = cipher.DecryptString(stored);
    const std::u16string storedUnits = gc::B64DecodeText(stored);
    FUZZ_CHECK(shown.size() == storedUnits.size());

    cipher.Reset();
    FUZZ_CHECK(cipher.EncryptString(shown) == gc::B64EncodeText(storedUnits));

    cipher.Burn();
    FUZZ_CHECK(!cipher.Initialized());
    FUZZ_CHECK(gc::TKeyMaterialInspector::allKeyMaterialIs(cipher, gc::WipeByte));
    return 0;
}
