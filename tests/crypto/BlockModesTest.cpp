/*
 * Checks the chaining modes of the block cipher by rebuilding their output from single-block ECB
 * calls, and checks that encryption and decryption undo each other. The helpers build identically
 * keyed ciphers, so separate objects can be compared byte for byte. Each cipher carries a chaining
 * vector that Encrypt and Decrypt move forward, so tests call Reset or SetIV before starting a
 * message again, and read the vector at the exact moment they need it.
 */
#include "TestBytes.h"
#include "crypto/Cast256.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace glossary::crypto {
namespace {

using testing::pattern;
using testing::TBytes;

// Every call uses the same key and passes no vector, and the tests rely on all these ciphers
// starting from the same chaining vector. The key is 32 bytes to match the 256 bits given to Init.
std::unique_ptr<TCast256> keyedCipher(TCipherMode mode) {
    auto cipher = std::make_unique<TCast256>();
    const TBytes key = pattern(32, 5);
    cipher->Init(key.data(), 256, nullptr);
    cipher->setCipherMode(mode);
    return cipher;
}

// The block is taken by value and enciphered in place, so the caller's copy stays as it was. The
// tests use this as the bare block function E when predicting what a mode should produce.
TBytes encipherBlock(const TCast256& cipher, TBytes block) {
    cipher.EncryptECB(block.data(), block.data());
    return block;
}

// The result has the length of a, and b must be at least that long.
TBytes xorBytes(TBytes a, const TBytes& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] ^= b[i];
    }
    return a;
}

TBytes currentCv(const TCast256& cipher) {
    TBytes cv(16);
    cipher.GetIV(cv.data());
    return cv;
}

class BlockModeTest : public ::testing::TestWithParam<TCipherMode> {};

TEST_P(BlockModeTest, RoundTripsWholeAndPartialBlocksInPlaceOrNot) {
    // The sizes sit on and around multiples of the 16-byte block, so empty input, a lone partial
    // block and whole blocks with a tail are all covered.
    for (const std::size_t size : {0, 1, 15, 16, 17, 31, 32, 33, 100}) {
        const auto cipher = keyedCipher(GetParam());
        const TBytes plain = pattern(size, 11);
        TBytes enciphered(size);
        cipher->Encrypt(plain.data(), enciphered.data(), size);
        // Two empty buffers are equal, so the inequality only makes sense from one byte up.
        if (size > 0) {
            EXPECT_NE(enciphered, plain) << size;
        }

        TBytes inPlace = plain;
        // Without going back to the starting vector, the second pass would continue the chain and
        // give different bytes.
        cipher->Reset();
        cipher->Encrypt(inPlace.data(), inPlace.data(), size);
        EXPECT_EQ(inPlace, enciphered) << size;

        cipher->Reset();
        TBytes deciphered(size);
        cipher->Decrypt(enciphered.data(), deciphered.data(), size);
        EXPECT_EQ(deciphered, plain) << size;

        cipher->Reset();
        cipher->Decrypt(inPlace.data(), inPlace.data(), size);
        EXPECT_EQ(inPlace, plain) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, BlockModeTest,
                         ::testing::Values(TCipherMode::cmCBC, TCipherMode::cmCFB8bit,
                                           TCipherMode::cmCFBblock, TCipherMode::cmOFB,
                                           TCipherMode::cmCTR));

TEST(BlockModes, FirstBlocksFollowTheirDefinitions) {
    const TBytes plain = pattern(32, 21);
    const TBytes p0(plain.begin(), plain.begin() + 16);
    const TBytes p1(plain.begin() + 16, plain.end());
    const auto encipher = [&](TCipherMode mode, TBytes& iv) {
        const auto cipher = keyedCipher(mode);
        // Read before Encrypt, which replaces the vector that the expected blocks are computed
        // from.
        iv = currentCv(*cipher);
        TBytes out(32);
        cipher->Encrypt(plain.data(), out.data(), out.size());
        return std::pair{TBytes(out.begin(), out.begin() + 16),
                         TBytes(out.begin() + 16, out.end())};
    };
    TBytes iv;
    // Only used for ECB calls, so its own mode does not affect the expected values.
    const auto reference = keyedCipher(TCipherMode::cmCBC);

    const auto [cbc0, cbc1] = encipher(TCipherMode::cmCBC, iv);
    // CBC mixes before enciphering: C0 = E(P0 ^ IV), then C1 = E(P1 ^ C0).
    EXPECT_EQ(cbc0, encipherBlock(*reference, xorBytes(p0, iv)));
    EXPECT_EQ(cbc1, encipherBlock(*reference, xorBytes(p1, cbc0)));

    const auto [cfb0, cfb1] = encipher(TCipherMode::cmCFBblock, iv);
    // CFB enciphers the previous ciphertext and mixes afterwards: C0 = P0 ^ E(IV), then C1 = P1 ^
    // E(C0).
    EXPECT_EQ(cfb0, xorBytes(p0, encipherBlock(*reference, iv)));
    EXPECT_EQ(cfb1, xorBytes(p1, encipherBlock(*reference, cfb0)));

    const auto [ofb0, ofb1] = encipher(TCipherMode::cmOFB, iv);
    // OFB feeds back the key stream itself, not the ciphertext, so the second block uses E(E(IV)).
    const TBytes stream0 = encipherBlock(*reference, iv);
    EXPECT_EQ(ofb0, xorBytes(p0, stream0));
    EXPECT_EQ(ofb1, xorBytes(p1, encipherBlock(*reference, stream0)));
}

TEST(BlockModes, PartialFinalBlockIsMaskedWithTheEncipheredChainingVector) {
    for (const TCipherMode mode : {TCipherMode::cmCBC, TCipherMode::cmCFBblock}) {
        const auto cipher = keyedCipher(mode);
        const TBytes plain = pattern(21, 8);
        TBytes out(21);
        cipher->Encrypt(plain.data(), out.data(), 16);
        // Must be taken between the two calls, since the 5-byte call replaces the vector with the
        // mask.
        const TBytes cvAfterWholeBlock = currentCv(*cipher);
        cipher->Encrypt(plain.data() + 16, out.data() + 16, 5);
        const TBytes mask = encipherBlock(*cipher, cvAfterWholeBlock);
        EXPECT_EQ(currentCv(*cipher), mask);
        for (std::size_t i = 16; i < 21; ++i) {
            EXPECT_EQ(out[i], plain[i] ^ mask[i - 16]);
        }
    }
}

TEST(BlockModes, CounterCarriesTowardsTheFirstByte) {
    const auto cipher = keyedCipher(TCipherMode::cmCTR);
    // The counter is big-endian: a tail of 07 FF FF must carry through two bytes and become 08 00
    // 00.
    TBytes counter(16, 0);
    counter[13] = 0x07;
    counter[14] = 0xFF;
    counter[15] = 0xFF;
    cipher->SetIV(counter.data());

    // Enciphering zeros exposes the key stream itself. Forty bytes take three counter values: two
    // whole blocks and 8 bytes of a third.
    const TBytes zeros(40, 0);
    TBytes stream(40);
    cipher->Encrypt(zeros.data(), stream.data(), stream.size());

    TBytes next = counter;
    next[13] = 0x08;
    next[14] = 0x00;
    next[15] = 0x00;
    const TBytes expectedSecond = encipherBlock(*cipher, next);
    EXPECT_EQ(TBytes(stream.begin() + 16, stream.begin() + 32), expectedSecond);
    TBytes third = next;
    third[15] = 0x01;
    const TBytes thirdStream = encipherBlock(*cipher, third);
    EXPECT_EQ(TBytes(stream.begin() + 32, stream.end()),
              TBytes(thirdStream.begin(), thirdStream.begin() + 8));
    third[15] = 0x02;
    EXPECT_EQ(currentCv(*cipher), third); // the partial block also advances the counter

    // Adding one to sixteen FF bytes carries out of the first byte, and the counter wraps to all
    // zeros.
    const TBytes allOnes(16, 0xFF);
    cipher->SetIV(allOnes.data());
    cipher->Encrypt(zeros.data(), stream.data(), 16);
    EXPECT_EQ(currentCv(*cipher), TBytes(16, 0x00));
}

TEST(BlockModes, EncryptAndDecryptFollowTheChosenMode) {
    const TBytes plain = pattern(40, 2);
    const auto chosen = keyedCipher(TCipherMode::cmOFB);
    TBytes viaMode(40);
    chosen->Encrypt(plain.data(), viaMode.data(), 40);
    const auto direct = keyedCipher(TCipherMode::cmCBC);
    TBytes viaOperation(40);
    // The named operation runs OFB although this object is set to CBC, so equal output shows that
    // Encrypt dispatches on the mode.
    direct->EncryptOFB(plain.data(), viaOperation.data(), 40);
    EXPECT_EQ(viaMode, viaOperation);
}

TEST(BlockModes, SetIVRestartsFromTheGivenVector) {
    const auto cipher = keyedCipher(TCipherMode::cmCBC);
    const TBytes iv = pattern(16, 99);
    const TBytes plain = pattern(20, 4);
    TBytes out(20);
    cipher->Encrypt(plain.data(), out.data(), 20);
    cipher->SetIV(iv.data());
    EXPECT_EQ(currentCv(*cipher), iv);
    // Moves the vector away from iv again, so the check after Reset proves that SetIV also changed
    // the vector Reset returns to.
    cipher->Encrypt(plain.data(), out.data(), 20);
    cipher->Reset();
    EXPECT_EQ(currentCv(*cipher), iv);
}

TEST(CipherStreams, PiecesGiveTheSameResultAsOneBuffer) {
    // In CTR a partial block uses up a whole counter value, so the output can match a single call
    // only if the stream is cut at multiples of 16 bytes.
    for (const TCipherMode mode : {TCipherMode::cmCFB8bit, TCipherMode::cmCTR}) {
        const TBytes plain = pattern(20000, 6);
        const auto cipher = keyedCipher(mode);
        TBytes whole(plain.size());
        cipher->Encrypt(plain.data(), whole.data(), whole.size());

        cipher->Reset();
        std::istringstream in(std::string(plain.begin(), plain.end()));
        std::ostringstream out;
        EXPECT_EQ(cipher->EncryptStream(in, out, 50000), plain.size()); // stops at the end
        EXPECT_EQ(out.str(), std::string(whole.begin(), whole.end()));

        cipher->Reset();
        std::istringstream back(out.str());
        std::ostringstream restored;
        // 12345 is 771 blocks and 9 bytes, so this stops inside a block while input remains. The
        // prefix still decrypts because neither mode needs later ciphertext.
        EXPECT_EQ(cipher->DecryptStream(back, restored, 12345), 12345U);
        EXPECT_EQ(restored.str(), std::string(plain.begin(), plain.begin() + 12345));
    }
}

} // namespace
} // namespace glossary::crypto
