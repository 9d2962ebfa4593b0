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

// Twenty 2-byte units make 40 bytes. CFB-8 runs the block cipher once for each byte, so one text
// costs 40 block encryptions.
constexpr std::size_t TextBytes = 40; // a term of 20 UTF-16 characters
// 64 blocks of 16 bytes make 1024 bytes for each timed iteration.
constexpr std::size_t BlocksPerRun = 64;

const std::u16string PassPhrase = u"Ab3dEf6hIj\u0012\u00344V\u00788\u009A\u00BC\u00DE\u00F0";

// Splits each UTF-16 unit low byte first, because the peer takes plain bytes where our side takes
// the string itself. sameResults hashes both forms, so a wrong byte order here would stop the run.
TBytes passPhraseBytes() {
    TBytes bytes;
    for (const char16_t unit : PassPhrase) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// Repeatable test bytes, so that both sides work on equal input. Values wrap at 256: with seed 7
// they run 7, 36, 65, and the tenth is 7 + 261 = 268, stored as 12.
TBytes filled(std::size_t size, std::uint8_t seed) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 29 * i);
    }
    return bytes;
}

// 20 bytes is the length of a SHA-1 digest, the same key size that the pass-phrase set-up
// produces.
const TBytes Key = filled(20, 7);

void keyOurs(gc::TCast256& cipher) {
    // The length here counts bits, 20 x 8 = 160, whereas the peer's constructors take the same
    // key's size in bytes.
    cipher.Init(Key.data(), 160, nullptr);
}

// Reads back the 16-byte starting vector of a cipher that has already been keyed. The peer is
// given this vector, so both CFB streams begin from the same state.
TBytes ourStartingVector(const gc::TCast256& cipher) {
    TBytes iv(16);
    cipher.GetIV(iv.data());
    return iv;
}

// ---- CAST-256 block encryption: independent blocks, one call each.

void bmCast256BlockOurs(benchmark::State& state) {
    gc::TCast256 cipher;
    keyOurs(cipher);
    TBytes blocks = filled(16 * BlocksPerRun, 1);
    for (auto _ : state) {
        for (std::size_t b = 0; b < BlocksPerRun; ++b) {
            // Enciphers in place, so each iteration works on the output of the one before. The
            // peer's loop does the same from the same first bytes.
            cipher.EncryptECB(&blocks[16 * b], &blocks[16 * b]);
        }
        benchmark::DoNotOptimize(blocks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * blocks.size()));
}

void bmCast256BlockPeer(benchmark::State& state) {
    // Built before the loop, which keeps the key schedule out of the timing, as keyOurs does on
    // our side.
    CryptoPP::CAST256::Encryption cipher(Key.data(), Key.size());
    TBytes blocks = filled(16 * BlocksPerRun, 1);
    for (auto _ : state) {
        for (std::size_t b = 0; b < BlocksPerRun; ++b) {
            cipher.ProcessBlock(&blocks[16 * b], &blocks[16 * b]);
        }
        benchmark::DoNotOptimize(blocks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * blocks.size()));
}

// ---- CFB-8 deciphering of one 40-byte text from the starting vector.

void bmCfb8Decipher40Ours(benchmark::State& state) {
    gc::TCast256 cipher;
    keyOurs(cipher);
    // These bytes are not a real ciphertext. CFB deciphers any bytes with the same number of block
    // encryptions, so none is needed.
    const TBytes enciphered = filled(TextBytes, 3);
    TBytes plain(TextBytes);
    for (auto _ : state) {
        // Without this the feedback register would still hold the end of the previous pass, and
        // the text would not start from the starting vector.
        cipher.Reset();
        cipher.DecryptCFB8bit(enciphered.data(), plain.data(), plain.size());
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TextBytes));
}

void bmCfb8Decipher40Peer(benchmark::State& state) {
    gc::TCast256 ours;
    keyOurs(ours);
    const TBytes iv = ourStartingVector(ours);
    // The last argument is the feedback size in bytes: 1 gives CFB-8, while leaving it out would
    // select whole-block feedback.
    CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption cipher(Key.data(), Key.size(), iv.data(), 1);
    const TBytes enciphered = filled(TextBytes, 3);
    TBytes plain(TextBytes);
    for (auto _ : state) {
        cipher.Resynchronize(iv.data());
        // The peer takes the output first and the input second, the reverse of DecryptCFB8bit.
        cipher.ProcessData(plain.data(), enciphered.data(), plain.size());
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TextBytes));
}

// ---- Pass-phrase set-up: SHA-1 of 40 bytes, key schedule, starting-vector block.

void bmPassPhraseSetUpOurs(benchmark::State& state) {
    for (auto _ : state) {
        // A new object each time, so that the whole set-up falls inside the timing.
        gc::TCast256 cipher;
        cipher.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
        benchmark::DoNotOptimize(&cipher);
    }
}

void bmPassPhraseSetUpPeer(benchmark::State& state) {
    const TBytes phrase = passPhraseBytes();
    for (auto _ : state) {
        std::array<std::uint8_t, 20> digest{};
        CryptoPP::SHA1().CalculateDigest(digest.data(), phrase.data(), phrase.size());
        CryptoPP::CAST256::Encryption cipher(digest.data(), digest.size());
        // Enciphering this zero block in place turns it into the starting vector, which completes
        // the same three steps as InitStr.
        std::array<std::uint8_t, 16> iv{};
        cipher.ProcessBlock(iv.data());
        benchmark::DoNotOptimize(iv.data());
    }
}

// ---- SHA-1 of 40 bytes.

void bmSha1Of40Ours(benchmark::State& state) {
    const TBytes message = passPhraseBytes();
    std::array<std::uint8_t, 20> digest{};
    for (auto _ : state) {
        gc::TSha1 hash;
        hash.Init();
        hash.Update(message.data(), message.size());
        hash.Final(digest.data());
        benchmark::DoNotOptimize(digest.data());
    }
}

void bmSha1Of40Peer(benchmark::State& state) {
    const TBytes message = passPhraseBytes();
    std::array<std::uint8_t, 20> digest{};
    for (auto _ : state) {
        CryptoPP::SHA1().CalculateDigest(digest.data(), message.data(), message.size());
        benchmark::DoNotOptimize(digest.data());
    }
}

// ---- The whole deciphering of one stored text as the program does it (ours only).

void bmDecipherStoredTextOurs(benchmark::State& state) {
    gc::TCast256 encipherer;
    encipherer.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
    // Makes a valid stored text of 20 characters, 40 bytes before encoding, outside the timing.
    const std::u16string stored = encipherer.EncryptString(std::u16string(20, u'\u00E8'));
    for (auto _ : state) {
        gc::TCast256 cipher;
        // Keyed again for every text, so this figure includes the pass-phrase set-up as well as
        // the deciphering.
        cipher.InitStr(PassPhrase, gc::HashClassOf<gc::TSha1>);
        std::u16string shown = cipher.DecryptString(stored);
        cipher.Burn();
        benchmark::DoNotOptimize(shown.data());
    }
}

// These lines only register the functions before main starts. Nothing is timed until main has
// passed the agreement check.
BENCHMARK(bmCast256BlockOurs);
BENCHMARK(bmCast256BlockPeer);
BENCHMARK(bmCfb8Decipher40Ours);
BENCHMARK(bmCfb8Decipher40Peer);
BENCHMARK(bmPassPhraseSetUpOurs);
BENCHMARK(bmPassPhraseSetUpPeer);
BENCHMARK(bmSha1Of40Ours);
BENCHMARK(bmSha1Of40Peer);
BENCHMARK(bmDecipherStoredTextOurs);

// ---- Agreement check.

bool sameResults() {
    gc::TCast256 ours;
    keyOurs(ours);
    CryptoPP::CAST256::Encryption peerBlock(Key.data(), Key.size());
    TBytes a = filled(16, 5);
    TBytes b = a;
    ours.EncryptECB(a.data(), a.data());
    peerBlock.ProcessBlock(b.data());
    bool same = a == b;

    const TBytes iv = ourStartingVector(ours);
    CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption peerCfb(Key.data(), Key.size(), iv.data(), 1);
    // Lengths below, equal to and beyond the 16-byte block, with 40 as the timed length. 97 and
    // 300 end partway through a block, leaving 1 and 12 bytes.
    for (const std::size_t size : {1, 5, 16, 40, 97, 300}) {
        const TBytes enciphered = filled(size, 9);
        TBytes mine(size);
        TBytes theirs(size);
        ours.Reset();
        ours.DecryptCFB8bit(enciphered.data(), mine.data(), size);
        peerCfb.Resynchronize(iv.data());
        peerCfb.ProcessData(theirs.data(), enciphered.data(), size);
        // One mismatch keeps the result false whatever the later sizes give.
        same = same && mine == theirs;
    }

    const TBytes phrase = passPhraseBytes();
    std::array<std::uint8_t, 20> ourDigest{};
    std::array<std::uint8_t, 20> peerDigest{};
    gc::TSha1 hash;
    hash.Init();
    // Our side hashes the string and the peer hashes passPhraseBytes, so equal digests also
    // confirm the byte order.
    hash.UpdateStr(PassPhrase);
    hash.Final(ourDigest.data());
    CryptoPP::SHA1().CalculateDigest(peerDigest.data(), phrase.data(), phrase.size());
    return same && ourDigest == peerDigest;
}

} // namespace

int main(int argc, char** argv) {
    if (!sameResults()) {
        std::fputs("crypto_bench: our results differ from the peer's; not timing\n", stderr);
        return EXIT_FAILURE;
    }
    // Initialize removes the flags it knows from argv, so whatever is left for the next check is
    // an unknown argument and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
