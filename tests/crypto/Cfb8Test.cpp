#include "TestBytes.h"
#include "crypto/Cast256.h"

#include <gtest/gtest.h>

namespace glossary::crypto {
namespace {

using testing::Pattern;
using testing::TBytes;

class Cfb8Test : public ::testing::Test {
protected:
    void SetUp() override {
        const TBytes key = Pattern(20, 3);
        cipher.Init(key.data(), 160, nullptr);
        cipher.GetIV(iv.data());
    }

    TBytes Encipher(const TBytes& Plain) {
        cipher.Reset();
        TBytes out(Plain.size());
        cipher.EncryptCFB8bit(Plain.data(), out.data(), out.size());
        return out;
    }

    TBytes Decipher(const TBytes& Enciphered) {
        cipher.Reset();
        TBytes out(Enciphered.size());
        cipher.DecryptCFB8bit(Enciphered.data(), out.data(), out.size());
        return out;
    }

    // The mode written out byte by byte from the block encryption alone.
    TBytes DecipherByDefinition(const TBytes& Enciphered) const {
        TBytes register_ = iv;
        TBytes block(16);
        TBytes out;
        for (const std::uint8_t c : Enciphered) {
            cipher.EncryptECB(register_.data(), block.data());
            out.push_back(c ^ block[0]);
            register_.erase(register_.begin());
            register_.push_back(c);
        }
        return out;
    }

    TBytes CurrentCV() const {
        TBytes cv(16);
        cipher.GetIV(cv.data());
        return cv;
    }

    TCast256 cipher;
    TBytes iv = TBytes(16);
};

TEST_F(Cfb8Test, RoundTripsAndDeciphersAsDefinedForManyLengths) {
    for (const std::size_t size : {1, 2, 3, 4, 5, 15, 16, 17, 40, 63, 64, 65, 92, 200}) {
        const TBytes plain = Pattern(size);
        const TBytes enciphered = Encipher(plain);
        EXPECT_NE(enciphered, plain) << size;
        EXPECT_EQ(DecipherByDefinition(enciphered), plain) << size;
        EXPECT_EQ(Decipher(enciphered), plain) << size;
    }
}

TEST_F(Cfb8Test, FirstByteIsMaskedByTheFirstByteOfTheEncipheredStartingVector) {
    TBytes block(16);
    cipher.EncryptECB(iv.data(), block.data());
    const TBytes plain = {0x41};
    EXPECT_EQ(Encipher(plain), TBytes{static_cast<std::uint8_t>(0x41 ^ block[0])});
}

TEST_F(Cfb8Test, InPlaceEqualsSeparateBuffers) {
    const TBytes plain = Pattern(150);
    const TBytes enciphered = Encipher(plain);

    TBytes inPlace = plain;
    cipher.Reset();
    cipher.EncryptCFB8bit(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, enciphered);

    cipher.Reset();
    cipher.DecryptCFB8bit(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, plain);
}

TEST_F(Cfb8Test, CallsContinueFromTheChainingVector) {
    const TBytes plain = Pattern(130);
    const TBytes enciphered = Encipher(plain);
    cipher.Reset();
    TBytes pieces(plain.size());
    cipher.DecryptCFB8bit(enciphered.data(), pieces.data(), 7);
    cipher.DecryptCFB8bit(enciphered.data() + 7, pieces.data() + 7, 100);
    cipher.DecryptCFB8bit(enciphered.data() + 107, pieces.data() + 107, 23);
    EXPECT_EQ(pieces, plain);
}

TEST_F(Cfb8Test, AFlippedBitChangesThatBitAndGarblesTheNextSixteenBytes) {
    const TBytes plain = Pattern(60);
    TBytes damaged = Encipher(plain);
    damaged[10] ^= 0x08;
    const TBytes result = Decipher(damaged);

    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 10, result.begin()));
    EXPECT_EQ(result[10], plain[10] ^ 0x08);
    int garbled = 0;
    for (std::size_t k = 11; k < 27; ++k) {
        garbled += result[k] != plain[k] ? 1 : 0;
    }
    EXPECT_GE(garbled, 14);
    EXPECT_TRUE(std::equal(plain.begin() + 27, plain.end(), result.begin() + 27));
}

TEST_F(Cfb8Test, ChainingVectorHoldsTheLastSixteenEncipheredBytes) {
    const TBytes long_ = Encipher(Pattern(40));
    EXPECT_EQ(CurrentCV(), TBytes(long_.end() - 16, long_.end()));

    const TBytes short_ = Encipher(Pattern(5));
    TBytes expected(iv.begin() + 5, iv.end());
    expected.insert(expected.end(), short_.begin(), short_.end());
    EXPECT_EQ(CurrentCV(), expected);

    Decipher(long_);
    EXPECT_EQ(CurrentCV(), TBytes(long_.end() - 16, long_.end()));
}

TEST_F(Cfb8Test, SizeZeroChangesNothing) {
    TBytes untouched = {1, 2, 3};
    cipher.Reset();
    cipher.EncryptCFB8bit(untouched.data(), untouched.data(), 0);
    cipher.DecryptCFB8bit(untouched.data(), untouched.data(), 0);
    EXPECT_EQ(untouched, (TBytes{1, 2, 3}));
    EXPECT_EQ(CurrentCV(), iv);
}

} // namespace
} // namespace glossary::crypto
