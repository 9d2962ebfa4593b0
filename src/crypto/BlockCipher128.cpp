/*
 * Implements the chaining modes on top of the single-block operations of a derived cipher. IV
 * keeps the starting vector and CV the running one; every mode reads CV and leaves it advanced, so
 * successive calls continue one message. Init must come first, and Reset or SetIV is needed before
 * deciphering with the object that enciphered. Apart from the byte-wise mode, a message may be
 * split over calls only at block boundaries, because a short block uses up a whole step of the
 * chain.
 */
#include "crypto/BlockCipher128.h"

#include "crypto/CipherErrors.h"
#include "crypto/SecureWipe.h"

#include <algorithm>

namespace glossary::crypto {

namespace {

constexpr std::size_t BlockBytes = TBlockCipher128::BlockBytes;

// CFB-8 deciphering works through the text in runs of this many bytes.
constexpr std::size_t Cfb8Run = 64;

// Each position is read before it is written, so out may be the same buffer as a or b.
void xorBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = a[i] ^ b[i];
    }
}

// Calls WholeBlock(in, out) for each whole block and PartialBlock(in, out, size) for the rest.
template <typename WholeBlock, typename PartialBlock>
void forEachBlock(const void* indata, void* outdata, std::size_t size, WholeBlock&& whole,
                  PartialBlock&& partial) {
    const auto* in = static_cast<const std::uint8_t*>(indata);
    auto* out = static_cast<std::uint8_t*>(outdata);
    // A size of 2 * BlockBytes + 5 makes two whole calls and one partial call of 5 bytes; a size
    // of 0 makes none.
    for (; size >= BlockBytes; size -= BlockBytes, in += BlockBytes, out += BlockBytes) {
        whole(in, out);
    }
    if (size > 0) {
        partial(in, out, size);
    }
}

} // namespace

TBlockCipher128::TBlockCipher128() {
    wipeVectors();
}

TBlockCipher128::~TBlockCipher128() {
    wipeVectors();
}

void TBlockCipher128::wipeVectors() {
    secureWipe(IV);
    secureWipe(CV);
}

void TBlockCipher128::raiseNotInitialized() {
    throw EBlockCipherError(MsgCipherNotInitialized);
}

void TBlockCipher128::Init(const void* key, int size, const void* initVector) {
    TBlockCipher::Init(key, size, initVector);
    // The key schedule must be ready before the branch below, which may already encipher a block.
    SetupKey(key, size);
    if (initVector != nullptr) {
        std::copy_n(static_cast<const std::uint8_t*>(initVector), BlockBytes, IV.begin());
    } else {
        // Without a given vector, the start is a zero block enciphered under the new key, so the
        // same key leads to the same start.
        IV.fill(0);
        EncryptECB(IV.data(), IV.data());
    }
    Reset();
}

void TBlockCipher128::Burn() {
    wipeVectors();
    TBlockCipher::Burn();
}

void TBlockCipher128::Reset() {
    checkInitialized();
    CV = IV;
}

void TBlockCipher128::SetIV(const void* value) {
    checkInitialized();
    std::copy_n(static_cast<const std::uint8_t*>(value), BlockBytes, IV.begin());
    Reset();
}

void TBlockCipher128::GetIV(void* value) const {
    checkInitialized();
    // This is CV rather than IV: given to SetIV of another object with the same key, it carries on
    // from this point.
    std::copy(CV.begin(), CV.end(), static_cast<std::uint8_t*>(value));
}

void TBlockCipher128::encryptSlidingBlocks(const std::uint8_t* window, std::size_t count,
                                           std::uint8_t* firstBytes) const {
    TBlock block;
    // Block k starts k bytes into window, so window must hold count + BlockBytes - 1 bytes.
    for (std::size_t k = 0; k < count; ++k) {
        EncryptECB(window + k, block.data());
        firstBytes[k] = block[0];
    }
    secureWipe(block);
}

void TBlockCipher128::EncryptCFB8bit(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    const auto* in = static_cast<const std::uint8_t*>(indata);
    auto* out = static_cast<std::uint8_t*>(outdata);
    TBlock keystream;
    for (std::size_t k = 0; k < size; ++k) {
        EncryptECB(CV.data(), keystream.data());
        // Held in a local because out may be in, and the ciphertext byte is still needed for CV.
        const std::uint8_t c = in[k] ^ keystream[0];
        out[k] = c;
        // CV moves along by one byte: the oldest drops out and the new ciphertext byte enters at
        // the end, which the deciphering side can repeat.
        std::copy(CV.begin() + 1, CV.end(), CV.begin());
        CV[BlockBytes - 1] = c;
    }
    secureWipe(keystream);
}

// Every block enciphered here is CV followed by ciphertext already at hand, so each run of
// the text is enciphered in one call that may overlap the blocks.
void TBlockCipher128::DecryptCFB8bit(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    const auto* in = static_cast<const std::uint8_t*>(indata);
    auto* out = static_cast<std::uint8_t*>(outdata);
    // The first BlockBytes bytes hold the chaining vector, and the ciphertext of the current run
    // follows directly.
    std::array<std::uint8_t, BlockBytes + Cfb8Run> window;
    std::array<std::uint8_t, Cfb8Run> keystream;
    std::copy(CV.begin(), CV.end(), window.begin());
    while (size > 0) {
        const std::size_t run = std::min(size, Cfb8Run);
        std::copy_n(in, run, window.begin() + BlockBytes); // read before out may overwrite it
        encryptSlidingBlocks(window.data(), run, keystream.data());
        xorBytes(window.data() + BlockBytes, keystream.data(), out, run);
        // The last BlockBytes bytes seen become the next vector. After a run of 3 these are the
        // old vector without its first 3 bytes, then the 3 new ciphertext bytes.
        std::copy_n(window.begin() + static_cast<std::ptrdiff_t>(run), BlockBytes, window.begin());
        in += run;
        out += run;
        size -= run;
    }
    std::copy_n(window.begin(), BlockBytes, CV.begin());
    secureWipe(window);
    secureWipe(keystream);
}

// The short last block of CBC, CFB and OFB: enciphered as a stream from the chaining vector.
auto TBlockCipher128::streamTail() {
    // XOR undoes itself, so the same tail serves both directions. CV is left holding keystream,
    // not ciphertext.
    return [this](const std::uint8_t* in, std::uint8_t* out, std::size_t size) {
        EncryptECB(CV.data(), CV.data());
        xorBytes(in, CV.data(), out, size);
    };
}

void TBlockCipher128::EncryptCBC(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    TBlock mixed;
    forEachBlock(
        indata, outdata, size,
        [&](const std::uint8_t* in, std::uint8_t* out) {
            // Mixing into a separate block leaves the caller's input untouched when the buffers
            // differ.
            xorBytes(in, CV.data(), mixed.data(), BlockBytes);
            EncryptECB(mixed.data(), out);
            std::copy_n(out, BlockBytes, CV.begin());
        },
        streamTail());
    secureWipe(mixed);
}

void TBlockCipher128::DecryptCBC(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    TBlock cipherBlock;
    TBlock plainBlock;
    forEachBlock(
        indata, outdata, size,
        [&](const std::uint8_t* in, std::uint8_t* out) {
            // Copied first, since writing out may overwrite in, and this ciphertext is the next
            // chaining vector.
            std::copy_n(in, BlockBytes, cipherBlock.begin());
            DecryptECB(cipherBlock.data(), plainBlock.data());
            xorBytes(plainBlock.data(), CV.data(), out, BlockBytes);
            CV = cipherBlock;
        },
        streamTail());
    secureWipe(plainBlock);
}

void TBlockCipher128::EncryptCFBblock(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    forEachBlock(
        indata, outdata, size,
        [this](const std::uint8_t* in, std::uint8_t* out) {
            // CV briefly holds the keystream, then takes the ciphertext just written.
            EncryptECB(CV.data(), CV.data());
            xorBytes(in, CV.data(), out, BlockBytes);
            std::copy_n(out, BlockBytes, CV.begin());
        },
        streamTail());
}

void TBlockCipher128::DecryptCFBblock(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    TBlock cipherBlock;
    forEachBlock(
        indata, outdata, size,
        [&](const std::uint8_t* in, std::uint8_t* out) {
            std::copy_n(in, BlockBytes, cipherBlock.begin());
            // Deciphering also runs the block cipher forwards, as it must recreate the same
            // keystream.
            EncryptECB(CV.data(), CV.data());
            xorBytes(cipherBlock.data(), CV.data(), out, BlockBytes);
            CV = cipherBlock;
        },
        streamTail());
}

void TBlockCipher128::EncryptOFB(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    forEachBlock(
        indata, outdata, size,
        [this](const std::uint8_t* in, std::uint8_t* out) {
            // The keystream feeds itself and never depends on the text, which is why deciphering
            // is the same operation.
            EncryptECB(CV.data(), CV.data());
            xorBytes(in, CV.data(), out, BlockBytes);
        },
        streamTail());
}

void TBlockCipher128::DecryptOFB(const void* indata, void* outdata, std::size_t size) {
    EncryptOFB(indata, outdata, size);
}

void TBlockCipher128::incrementCounter() {
    // Counts up from the last byte and carries only while a byte wraps to 0: an ending of 00 FF
    // becomes 01 00. A counter of all FF returns to zero.
    for (std::size_t i = BlockBytes; i-- > 0;) {
        if (++CV[i] != 0) {
            break;
        }
    }
}

void TBlockCipher128::EncryptCTR(const void* indata, void* outdata, std::size_t size) {
    checkInitialized();
    TBlock keystream;
    const auto counterBlock = [&](const std::uint8_t* in, std::uint8_t* out, std::size_t bytes) {
        // The keystream has its own block here because CV must survive as the counter. A partial
        // block also advances it, so no counter value is used twice in a row.
        EncryptECB(CV.data(), keystream.data());
        xorBytes(in, keystream.data(), out, bytes);
        incrementCounter();
    };
    forEachBlock(
        indata, outdata, size,
        [&](const std::uint8_t* in, std::uint8_t* out) { counterBlock(in, out, BlockBytes); },
        counterBlock);
    secureWipe(keystream);
}

void TBlockCipher128::DecryptCTR(const void* indata, void* outdata, std::size_t size) {
    EncryptCTR(indata, outdata, size);
}

} // namespace glossary::crypto
