/*
 * Checks the 8-bit cipher feedback mode of TCast256, partly against a byte-by-byte model built on
 * EncryptECB. The fixture keys one cipher and keeps its starting vector. The shared state is the
 * chaining vector inside that cipher, which moves with each byte processed, so the helpers call
 * Reset first, and a test that wants to continue a text calls the cipher directly.
 */
#include "TestBytes.h"
#include "crypto/Cast256.h"

#include <gtest/gtest.h>

namespace glossary::crypto {
namespace {

using testing::pattern;
using testing::TBytes;

class Cfb8Test : public ::testing::Test {
protected:
    void SetUp() override {
        const TBytes key = pattern(20, 3);
        m_cipher.Init(key.data(), 160, nullptr);
        // Read straight after Init, before any data has moved the chaining vector, so this is the
        // vector that Reset goes back to.
        m_cipher.GetIV(m_iv.data());
    }

    TBytes encipher(const TBytes& plain) {
        m_cipher.Reset();
        TBytes out(plain.size());
        m_cipher.EncryptCFB8bit(plain.data(), out.data(), out.size());
        return out;
    }

    TBytes decipher(const TBytes& enciphered) {
        m_cipher.Reset();
        TBytes out(enciphered.size());
        m_cipher.DecryptCFB8bit(enciphered.data(), out.data(), out.size());
        return out;
    }

    // The mode written out byte by byte from the block encryption alone.
    TBytes decipherByDefinition(const TBytes& enciphered) const {
        TBytes shiftRegister = m_iv;
        TBytes block(16);
        TBytes out;
        for (const std::uint8_t c : enciphered) {
            // Deciphering also runs the block encryption, because the mode only needs the mask
            // that both directions share. ECB does not touch the cipher's chaining vector, so the
            // model can run between other calls.
            m_cipher.EncryptECB(shiftRegister.data(), block.data());
            out.push_back(c ^ block[0]);
            // The oldest byte leaves and the ciphertext byte enters, so the register stays at 16
            // bytes. After 5 bytes it holds the last 11 of the starting vector followed by those
            // 5.
            shiftRegister.erase(shiftRegister.begin());
            shiftRegister.push_back(c);
        }
        return out;
    }

    TBytes currentCv() const {
        TBytes cv(16);
        m_cipher.GetIV(cv.data());
        return cv;
    }

    TCast256 m_cipher;
    TBytes m_iv = TBytes(16);
};

TEST_F(Cfb8Test, RoundTripsAndDeciphersAsDefinedForManyLengths) {
    for (const std::size_t size : {1, 2, 3, 4, 5, 15, 16, 17, 40, 63, 64, 65, 92, 200}) {
        const TBytes plain = pattern(size);
        const TBytes enciphered = encipher(plain);
        // For a single byte this holds only because the first mask byte is not zero under the
        // fixture's key. Key and pattern are fixed, so the outcome is the same on each run.
        EXPECT_NE(enciphered, plain) << size;
        EXPECT_EQ(decipherByDefinition(enciphered), plain) << size;
        EXPECT_EQ(decipher(enciphered), plain) << size;
    }
}

TEST_F(Cfb8Test, FirstByteIsMaskedByTheFirstByteOfTheEncipheredStartingVector) {
    TBytes block(16);
    m_cipher.EncryptECB(m_iv.data(), block.data());
    const TBytes plain = {0x41};
    EXPECT_EQ(encipher(plain), TBytes{static_cast<std::uint8_t>(0x41 ^ block[0])});
}

TEST_F(Cfb8Test, InPlaceEqualsSeparateBuffers) {
    const TBytes plain = pattern(150);
    const TBytes enciphered = encipher(plain);

    TBytes inPlace = plain;
    m_cipher.Reset();
    m_cipher.EncryptCFB8bit(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, enciphered);

    m_cipher.Reset();
    // Feedback needs the ciphertext byte, which the plaintext overwrites here, so the cipher has
    // to keep each input byte before it writes the output.
    m_cipher.DecryptCFB8bit(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, plain);
}

TEST_F(Cfb8Test, CallsContinueFromTheChainingVector) {
    const TBytes plain = pattern(130);
    const TBytes enciphered = encipher(plain);
    m_cipher.Reset();
    TBytes pieces(plain.size());
    // The pieces of 7, 100 and 23 bytes make up 130, and the cuts at 7 and 107 both fall inside a
    // 16-byte block.
    m_cipher.DecryptCFB8bit(enciphered.data(), pieces.data(), 7);
    m_cipher.DecryptCFB8bit(enciphered.data() + 7, pieces.data() + 7, 100);
    m_cipher.DecryptCFB8bit(enciphered.data() + 107, pieces.data() + 107, 23);
    EXPECT_EQ(pieces, plain);
}

TEST_F(Cfb8Test, AFlippedBitChangesThatBitAndGarblesTheNextSixteenBytes) {
    const TBytes plain = pattern(60);
    TBytes damaged = encipher(plain);
    // Byte 10 sits in the register while the masks for bytes 11 to 26 are made and has been
    // shifted out by byte 27, which gives the limits used below.
    damaged[10] ^= 0x08;
    const TBytes result = decipher(damaged);

    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 10, result.begin()));
    EXPECT_EQ(result[10], plain[10] ^ 0x08);
    int garbled = 0;
    for (std::size_t k = 11; k < 27; ++k) {
        garbled += result[k] != plain[k] ? 1 : 0;
    }
    // A wrong mask can still give the right byte by chance, about once in 256, so two of the
    // sixteen may match.
    EXPECT_GE(garbled, 14);
    EXPECT_TRUE(std::equal(plain.begin() + 27, plain.end(), result.begin() + 27));
}

TEST_F(Cfb8Test, ChainingVectorHoldsTheLastSixteenEncipheredBytes) {
    const TBytes longText = encipher(pattern(40));
    EXPECT_EQ(currentCv(), TBytes(longText.end() - 16, longText.end()));

    const TBytes shortText = encipher(pattern(5));
    TBytes expected(m_iv.begin() + 5, m_iv.end());
    expected.insert(expected.end(), shortText.begin(), shortText.end());
    EXPECT_EQ(currentCv(), expected);

    // When deciphering, the input rather than the output enters the register, so the vector ends
    // on the same ciphertext bytes.
    decipher(longText);
    EXPECT_EQ(currentCv(), TBytes(longText.end() - 16, longText.end()));
}

TEST_F(Cfb8Test, SizeZeroChangesNothing) {
    TBytes untouched = {1, 2, 3};
    m_cipher.Reset();
    m_cipher.EncryptCFB8bit(untouched.data(), untouched.data(), 0);
    m_cipher.DecryptCFB8bit(untouched.data(), untouched.data(), 0);
    // The extra parentheses keep the macro from taking the commas in the braces as separators
    // between its arguments.
    EXPECT_EQ(untouched, (TBytes{1, 2, 3}));
    EXPECT_EQ(currentCv(), m_iv);
}

} // namespace
} // namespace glossary::crypto
