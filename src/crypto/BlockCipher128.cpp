#include "crypto/BlockCipher128.h"

#include "crypto/CipherErrors.h"
#include "crypto/SecureWipe.h"

#include <algorithm>

namespace glossary::crypto {

namespace {

constexpr std::size_t BlockBytes = TBlockCipher128::BlockBytes;

// CFB-8 deciphering works through the text in runs of this many bytes.
constexpr std::size_t Cfb8Run = 64;

void XorBytes(const std::uint8_t* A, const std::uint8_t* B, std::uint8_t* Out, std::size_t Size) {
    for (std::size_t i = 0; i < Size; ++i) {
        Out[i] = A[i] ^ B[i];
    }
}

// Calls WholeBlock(in, out) for each whole block and PartialBlock(in, out, size) for the rest.
template <typename WholeBlock, typename PartialBlock>
void ForEachBlock(const void* Indata, void* Outdata, std::size_t Size, WholeBlock&& Whole,
                  PartialBlock&& Partial) {
    const auto* in = static_cast<const std::uint8_t*>(Indata);
    auto* out = static_cast<std::uint8_t*>(Outdata);
    for (; Size >= BlockBytes; Size -= BlockBytes, in += BlockBytes, out += BlockBytes) {
        Whole(in, out);
    }
    if (Size > 0) {
        Partial(in, out, Size);
    }
}

} // namespace

TBlockCipher128::TBlockCipher128() {
    WipeVectors();
}

TBlockCipher128::~TBlockCipher128() {
    WipeVectors();
}

void TBlockCipher128::WipeVectors() {
    SecureWipe(IV);
    SecureWipe(CV);
}

void TBlockCipher128::RaiseNotInitialized() {
    throw EBlockCipherError(msgCipherNotInitialized);
}

void TBlockCipher128::Init(const void* Key, int Size, const void* InitVector) {
    TBlockCipher::Init(Key, Size, InitVector);
    SetupKey(Key, Size);
    if (InitVector != nullptr) {
        std::copy_n(static_cast<const std::uint8_t*>(InitVector), BlockBytes, IV.begin());
    } else {
        IV.fill(0);
        EncryptECB(IV.data(), IV.data());
    }
    Reset();
}

void TBlockCipher128::Burn() {
    WipeVectors();
    TBlockCipher::Burn();
}

void TBlockCipher128::Reset() {
    CheckInitialized();
    CV = IV;
}

void TBlockCipher128::SetIV(const void* Value) {
    CheckInitialized();
    std::copy_n(static_cast<const std::uint8_t*>(Value), BlockBytes, IV.begin());
    Reset();
}

void TBlockCipher128::GetIV(void* Value) const {
    CheckInitialized();
    std::copy(CV.begin(), CV.end(), static_cast<std::uint8_t*>(Value));
}

void TBlockCipher128::EncryptSlidingBlocks(const std::uint8_t* Window, std::size_t Count,
                                           std::uint8_t* FirstBytes) const {
    TBlock block;
    for (std::size_t k = 0; k < Count; ++k) {
        EncryptECB(Window + k, block.data());
        FirstBytes[k] = block[0];
    }
    SecureWipe(block);
}

void TBlockCipher128::EncryptCFB8bit(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    const auto* in = static_cast<const std::uint8_t*>(Indata);
    auto* out = static_cast<std::uint8_t*>(Outdata);
    TBlock keystream;
    for (std::size_t k = 0; k < Size; ++k) {
        EncryptECB(CV.data(), keystream.data());
        const std::uint8_t c = in[k] ^ keystream[0];
        out[k] = c;
        std::copy(CV.begin() + 1, CV.end(), CV.begin());
        CV[BlockBytes - 1] = c;
    }
    SecureWipe(keystream);
}

// Every block enciphered here is CV followed by ciphertext already at hand, so each run of
// the text is enciphered in one call that may overlap the blocks.
void TBlockCipher128::DecryptCFB8bit(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    const auto* in = static_cast<const std::uint8_t*>(Indata);
    auto* out = static_cast<std::uint8_t*>(Outdata);
    std::array<std::uint8_t, BlockBytes + Cfb8Run> window;
    std::array<std::uint8_t, Cfb8Run> keystream;
    std::copy(CV.begin(), CV.end(), window.begin());
    while (Size > 0) {
        const std::size_t run = std::min(Size, Cfb8Run);
        std::copy_n(in, run, window.begin() + BlockBytes); // read before out may overwrite it
        EncryptSlidingBlocks(window.data(), run, keystream.data());
        XorBytes(window.data() + BlockBytes, keystream.data(), out, run);
        std::copy_n(window.begin() + static_cast<std::ptrdiff_t>(run), BlockBytes, window.begin());
        in += run;
        out += run;
        Size -= run;
    }
    std::copy_n(window.begin(), BlockBytes, CV.begin());
    SecureWipe(window);
    SecureWipe(keystream);
}

// The short last block of CBC, CFB and OFB: enciphered as a stream from the chaining vector.
auto TBlockCipher128::StreamTail() {
    return [this](const std::uint8_t* In, std::uint8_t* Out, std::size_t Size) {
        EncryptECB(CV.data(), CV.data());
        XorBytes(In, CV.data(), Out, Size);
    };
}

void TBlockCipher128::EncryptCBC(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    TBlock mixed;
    ForEachBlock(
        Indata, Outdata, Size,
        [&](const std::uint8_t* In, std::uint8_t* Out) {
            XorBytes(In, CV.data(), mixed.data(), BlockBytes);
            EncryptECB(mixed.data(), Out);
            std::copy_n(Out, BlockBytes, CV.begin());
        },
        StreamTail());
    SecureWipe(mixed);
}

void TBlockCipher128::DecryptCBC(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    TBlock cipherBlock;
    TBlock plainBlock;
    ForEachBlock(
        Indata, Outdata, Size,
        [&](const std::uint8_t* In, std::uint8_t* Out) {
            std::copy_n(In, BlockBytes, cipherBlock.begin());
            DecryptECB(cipherBlock.data(), plainBlock.data());
            XorBytes(plainBlock.data(), CV.data(), Out, BlockBytes);
            CV = cipherBlock;
        },
        StreamTail());
    SecureWipe(plainBlock);
}

void TBlockCipher128::EncryptCFBblock(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    ForEachBlock(
        Indata, Outdata, Size,
        [this](const std::uint8_t* In, std::uint8_t* Out) {
            EncryptECB(CV.data(), CV.data());
            XorBytes(In, CV.data(), Out, BlockBytes);
            std::copy_n(Out, BlockBytes, CV.begin());
        },
        StreamTail());
}

void TBlockCipher128::DecryptCFBblock(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    TBlock cipherBlock;
    ForEachBlock(
        Indata, Outdata, Size,
        [&](const std::uint8_t* In, std::uint8_t* Out) {
            std::copy_n(In, BlockBytes, cipherBlock.begin());
            EncryptECB(CV.data(), CV.data());
            XorBytes(cipherBlock.data(), CV.data(), Out, BlockBytes);
            CV = cipherBlock;
        },
        StreamTail());
}

void TBlockCipher128::EncryptOFB(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    ForEachBlock(
        Indata, Outdata, Size,
        [this](const std::uint8_t* In, std::uint8_t* Out) {
            EncryptECB(CV.data(), CV.data());
            XorBytes(In, CV.data(), Out, BlockBytes);
        },
        StreamTail());
}

void TBlockCipher128::DecryptOFB(const void* Indata, void* Outdata, std::size_t Size) {
    EncryptOFB(Indata, Outdata, Size);
}

void TBlockCipher128::IncrementCounter() {
    for (std::size_t i = BlockBytes; i-- > 0;) {
        if (++CV[i] != 0) {
            break;
        }
    }
}

void TBlockCipher128::EncryptCTR(const void* Indata, void* Outdata, std::size_t Size) {
    CheckInitialized();
    TBlock keystream;
    const auto counterBlock = [&](const std::uint8_t* In, std::uint8_t* Out, std::size_t Bytes) {
        EncryptECB(CV.data(), keystream.data());
        XorBytes(In, keystream.data(), Out, Bytes);
        IncrementCounter();
    };
    ForEachBlock(
        Indata, Outdata, Size,
        [&](const std::uint8_t* In, std::uint8_t* Out) { counterBlock(In, Out, BlockBytes); },
        counterBlock);
    SecureWipe(keystream);
}

void TBlockCipher128::DecryptCTR(const void* Indata, void* Outdata, std::size_t Size) {
    EncryptCTR(Indata, Outdata, Size);
}

} // namespace glossary::crypto
