// Times the operations that deciphering the dictionary's texts consists of, ours against the
// reference peer, in one run. Before timing, both sides must agree on every result.

#include "crypto/Cast256.h"
#include "crypto/Sha1.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cryptopp/cast.h>
#include <cryptopp/modes.h>
#include <cryptopp/sha.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace gc = glossary::crypto;
using TBytes = std::vector<std::uint8_t>;

constexpr std::size_t TextBytes = 40; // a term of 20 UTF-16 characters
constexpr std::size_t BlocksPerRun = 64;

const std::u16string PassPhrase = u"Ab3dEf6hIj\u0012\u00344V\u00788\u009A\u00BC\u00DE\u00F0";

TBytes PassPhraseBytes() {
    TBytes bytes;
    for (const char16_t unit : PassPhrase) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

TBytes Filled(std::size_t Size, std::uint8_t Seed) {
    TBytes bytes(Size);
    for (std::size_t i = 0; i < Size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(Seed + 29 * i);
    }
    return bytes;
}

const TBytes Key = Filled(20, 7);

void KeyOurs(gc::TCast256& Cipher) {
    Cipher.Init(Key.data(), 160, nullptr);
}

TBytes OurStartingVector(const gc::TCast256& Cipher) {
    TBytes iv(16);
    Cipher.GetIV(iv.data());
    return iv;
}

// ---- CAST-256 block encryption: independent blocks, one call each.

void BM_Cast256Block_Ours(benchmark::State& State) {
    gc::TCast256 cipher;
    KeyOurs(cipher);
    TBytes blocks = Filled(16 * BlocksPerRun, 1);
    for (auto _ : State) {
        for (std::size_t b = 0; b < BlocksPerRun; ++b) {
            cipher.EncryptECB(&blocks[16 * b], &blocks[16 * b]);
        }
        benchmark::DoNotOptimize(blocks.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * blocks.size()));
}

void BM_Cast256Block_Peer(benchmark::State& State) {
    CryptoPP::CAST256::Encryption cipher(Key.data(), Key.size());
    TBytes blocks = Filled(16 * BlocksPerRun, 1);
    for (auto _ : State) {
        for (std::size_t b = 0; b < BlocksPerRun; ++b) {
            cipher.ProcessBlock(&blocks[16 * b], &blocks[16 * b]);
        }
        benchmark::DoNotOptimize(blocks.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * blocks.size()));
}

// ---- CFB-8 deciphering of one 40-byte text from the starting vector.

void BM_Cfb8Decipher40_Ours(benchmark::State& State) {
    gc::TCast256 cipher;
    KeyOurs(cipher);
    const TBytes enciphered = Filled(TextBytes, 3);
    TBytes plain(TextBytes);
    for (auto _ : State) {
        cipher.Reset();
        cipher.DecryptCFB8bit(enciphered.data(), plain.data(), plain.size());
        benchmark::DoNotOptimize(plain.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * TextBytes));
}

void BM_Cfb8Decipher40_Peer(benchmark::State& State) {
    gc::TCast256 ours;
    KeyOurs(ours);
    const TBytes iv = OurStartingVector(ours);
    CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption cipher(Key.data(), Key.size(), iv.data(), 1);
    const TBytes enciphered = Filled(TextBytes, 3);
    TBytes plain(TextBytes);
    for (auto _ : State) {
        cipher.Resynchronize(iv.data());
        cipher.ProcessData(plain.data(), enciphered.data(), plain.size());
        benchmark::DoNotOptimize(plain.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * TextBytes));
}

// ---- Pass-phrase set-up: SHA-1 of 40 bytes, key schedule, starting-vector block.

void BM_PassPhraseSetUp_Ours(benchmark::State& State) {
    for (auto _ : State) {
        gc::TCast256 cipher;
        cipher.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
        benchmark::DoNotOptimize(&cipher);
    }
}

void BM_PassPhraseSetUp_Peer(benchmark::State& State) {
    const TBytes phrase = PassPhraseBytes();
    for (auto _ : State) {
        std::array<std::uint8_t, 20> digest{};
        CryptoPP::SHA1().CalculateDigest(digest.data(), phrase.data(), phrase.size());
        CryptoPP::CAST256::Encryption cipher(digest.data(), digest.size());
        std::array<std::uint8_t, 16> iv{};
        cipher.ProcessBlock(iv.data());
        benchmark::DoNotOptimize(iv.data());
    }
}

// ---- SHA-1 of 40 bytes.

void BM_Sha1Of40_Ours(benchmark::State& State) {
    const TBytes message = PassPhraseBytes();
    std::array<std::uint8_t, 20> digest{};
    for (auto _ : State) {
        gc::TSha1 hash;
        hash.Init();
        hash.Update(message.data(), message.size());
        hash.Final(digest.data());
        benchmark::DoNotOptimize(digest.data());
    }
}

void BM_Sha1Of40_Peer(benchmark::State& State) {
    const TBytes message = PassPhraseBytes();
    std::array<std::uint8_t, 20> digest{};
    for (auto _ : State) {
        CryptoPP::SHA1().CalculateDigest(digest.data(), message.data(), message.size());
        benchmark::DoNotOptimize(digest.data());
    }
}

// ---- The whole deciphering of one stored text as the program does it (ours only).

void BM_DecipherStoredText_Ours(benchmark::State& State) {
    gc::TCast256 encipherer;
    encipherer.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
    const std::u16string stored = encipherer.EncryptString(std::u16string(20, u'\u00E8'));
    for (auto _ : State) {
        gc::TCast256 cipher;
        cipher.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
        std::u16string shown = cipher.DecryptString(stored);
        cipher.Burn();
        benchmark::DoNotOptimize(shown.data());
    }
}

BENCHMARK(BM_Cast256Block_Ours);
BENCHMARK(BM_Cast256Block_Peer);
BENCHMARK(BM_Cfb8Decipher40_Ours);
BENCHMARK(BM_Cfb8Decipher40_Peer);
BENCHMARK(BM_PassPhraseSetUp_Ours);
BENCHMARK(BM_PassPhraseSetUp_Peer);
BENCHMARK(BM_Sha1Of40_Ours);
BENCHMARK(BM_Sha1Of40_Peer);
BENCHMARK(BM_DecipherStoredText_Ours);

// ---- Agreement check.

bool SameResults() {
    gc::TCast256 ours;
    KeyOurs(ours);
    CryptoPP::CAST256::Encryption peerBlock(Key.data(), Key.size());
    TBytes a = Filled(16, 5);
    TBytes b = a;
    ours.EncryptECB(a.data(), a.data());
    peerBlock.ProcessBlock(b.data());
    bool same = a == b;

    const TBytes iv = OurStartingVector(ours);
    CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption peerCfb(Key.data(), Key.size(), iv.data(), 1);
    for (const std::size_t size : {1, 5, 16, 40, 97, 300}) {
        const TBytes enciphered = Filled(size, 9);
        TBytes mine(size);
        TBytes theirs(size);
        ours.Reset();
        ours.DecryptCFB8bit(enciphered.data(), mine.data(), size);
        peerCfb.Resynchronize(iv.data());
        peerCfb.ProcessData(theirs.data(), enciphered.data(), size);
        same = same && mine == theirs;
    }

    const TBytes phrase = PassPhraseBytes();
    std::array<std::uint8_t, 20> ourDigest{};
    std::array<std::uint8_t, 20> peerDigest{};
    gc::TSha1 hash;
    hash.Init();
    hash.UpdateStr(PassPhrase);
    hash.Final(ourDigest.data());
    CryptoPP::SHA1().CalculateDigest(peerDigest.data(), phrase.data(), phrase.size());
    return same && ourDigest == peerDigest;
}

} // namespace

int main(int argc, char** argv) {
    if (!SameResults()) {
        std::fputs("crypto_bench: our results differ from the peer's; not timing\n", stderr);
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
