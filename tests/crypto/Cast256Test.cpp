/*
 * Runs the CAST-256 block cipher through known single-block answers, key padding, the default
 * starting vector, key size limits, wiping and re-keying. Each test builds its own cipher, and
 * Init has to come before a block is enciphered or the vector is read. Several tests pass one
 * buffer as both input and output, so they also depend on the block calls working in place.
 */
#include "crypto/Cast256.h"

#include "ExpectError.h"
#include "KeyMaterialAccess.h"
#include "TestBytes.h"
#include "crypto/CipherErrors.h"

#include <gtest/gtest.h>

namespace glossary::crypto {
namespace {

using testing::expectError;
using testing::fromHex;
using testing::TBytes;

struct TRfcVector {
    const char* key;
    const char* ciphertext; // of the zero block
};

class Cast256RfcTest : public ::testing::TestWithParam<TRfcVector> {};

TEST_P(Cast256RfcTest, EnciphersAndDeciphersTheZeroBlock) {
    const TBytes key = fromHex(GetParam().key);
    TCast256 cipher;
    // Init counts the key in bits and the vector counts it in bytes: keys of 32, 48 and 64 hex
    // digits become 16, 24 and 32 bytes, hence sizes 128, 192 and 256. The null vector does not
    // matter here, as ECB does not chain.
    cipher.Init(key.data(), static_cast<int>(8 * key.size()), nullptr);

    TBytes block(16, 0);
    cipher.EncryptECB(block.data(), block.data());
    EXPECT_EQ(block, fromHex(GetParam().ciphertext));
    // The block now holds the ciphertext, so deciphering it in place must bring back the zeros it
    // started with.
    cipher.DecryptECB(block.data(), block.data());
    EXPECT_EQ(block, TBytes(16, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Rfc2612, Cast256RfcTest,
    ::testing::Values(TRfcVector{"2342bb9efa38542c0af75647f29f615d",
                                 "c842a08972b43d20836c91d1b7530f6b"},
                      TRfcVector{"2342bb9efa38542cbed0ac83940ac298bac77a7717942863",
                                 "1b386c0210dcadcbdd0e41aa08a7a7e8"},
                      TRfcVector{"2342bb9efa38542cbed0ac83940ac2988d7c47ce264908461cc1b5137ae6b604",
                                 "4f6a2038286897b9c9870136553317fa"}));

TEST(Cast256, KeyOf160BitsIsTheSameBytesPaddedWithZeros) {
    const TBytes key20 = testing::pattern(20);
    TBytes key32 = key20;
    // The 20 pattern bytes stay in front and 12 zeros follow, which turns the 160-bit key into a
    // 256-bit one.
    key32.resize(32, 0);
    TCast256 unpadded;
    TCast256 padded;
    unpadded.Init(key20.data(), 160, nullptr);
    padded.Init(key32.data(), 256, nullptr);

    const TBytes plain = testing::pattern(16, 9);
    TBytes a(16);
    TBytes b(16);
    unpadded.EncryptECB(plain.data(), a.data());
    padded.EncryptECB(plain.data(), b.data());
    EXPECT_EQ(a, b);
}

TEST(Cast256, StartingVectorIsTheZeroBlockEncipheredUnlessGiven) {
    const TBytes key = testing::pattern(32);
    TCast256 cipher;
    cipher.Init(key.data(), 256, nullptr);
    TBytes expected(16, 0);
    // The expected vector is worked out with the same key. The ECB call must leave the cipher's
    // own vector alone, or GetIV below would no longer return what Init set.
    cipher.EncryptECB(expected.data(), expected.data());
    TBytes iv(16);
    cipher.GetIV(iv.data());
    EXPECT_EQ(iv, expected);

    const TBytes given = testing::pattern(16, 77);
    cipher.Init(key.data(), 256, given.data());
    cipher.GetIV(iv.data());
    EXPECT_EQ(iv, given);
}

TEST(Cast256, KeySizesOutsideFourTo256BitsInStepsOfFourAreRefused) {
    const TBytes key(32, 0x5A);
    // Each size breaks one rule: 0 and -4 are too low and 264 is too high though all three are
    // multiples of four, while 250 and 3 lie on no step of four.
    for (const int size : {0, 250, 264, -4, 3}) {
        TCast256 cipher;
        expectError<ECipherError>([&] { cipher.Init(key.data(), size, nullptr); },
                                  "Invalid key size");
        EXPECT_FALSE(cipher.Initialized()) << size;
    }
    for (const int size : {4, 160, 256}) {
        TCast256 cipher;
        cipher.Init(key.data(), size, nullptr);
        EXPECT_TRUE(cipher.Initialized()) << size;
    }
}

TEST(Cast256, ClassValuesAndSelfTest) {
    // The cipher is const and has no key, so the self-test must not need either a key or a change
    // to this object.
    const TCast256 cipher;
    EXPECT_EQ(cipher.Id(), 15);
    EXPECT_EQ(cipher.Algorithm(), "Cast256");
    EXPECT_EQ(cipher.MaxKeySize(), 256);
    EXPECT_EQ(cipher.BlockSize(), 128);
    EXPECT_EQ(cipher.CipherMode(), TCipherMode::cmCBC);
    EXPECT_FALSE(cipher.Initialized());
    EXPECT_TRUE(cipher.SelfTest());
}

TEST(Cast256, KeyMaterialIsOverwrittenWhenBurnt) {
    const TBytes key = testing::pattern(32);
    TCast256 cipher;
    EXPECT_TRUE(TKeyMaterialInspector::allKeyMaterialIs(cipher, 0xFF)); // nothing before Init
    cipher.Init(key.data(), 256, nullptr);
    // The inspector answers true only if each byte of both key arrays and both vectors has the
    // value, so false here proves just that something was written, not that every array was.
    EXPECT_FALSE(TKeyMaterialInspector::allKeyMaterialIs(cipher, 0xFF));
    cipher.Burn();
    EXPECT_TRUE(TKeyMaterialInspector::allKeyMaterialIs(cipher, 0xFF));
    EXPECT_FALSE(cipher.Initialized());
}

TEST(Cast256, ReinitialisingReplacesTheKey) {
    const TBytes first = testing::pattern(16, 1);
    const TBytes second = testing::pattern(16, 2);
    TCast256 reused;
    reused.Init(first.data(), 128, nullptr);
    // There is no Burn between the two set-ups. Anything of the first key that survived in the
    // schedule would make this cipher's block differ from that of the fresh one.
    reused.Init(second.data(), 128, nullptr);
    TCast256 fresh;
    fresh.Init(second.data(), 128, nullptr);

    TBytes a(16, 0);
    TBytes b(16, 0);
    reused.EncryptECB(a.data(), a.data());
    fresh.EncryptECB(b.data(), b.data());
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace glossary::crypto
