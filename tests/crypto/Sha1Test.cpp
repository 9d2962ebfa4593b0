/*
 * Compares SHA-1 with known digests and checks the ways of feeding it: in pieces, as UTF-16 text
 * and from a stream. A hash runs through Init, any number of updates and Final, which writes 20
 * bytes and ends the run, so the next message needs a new Init. The helper digestOfPieces does one
 * such run, and the text and stream tests take it as their reference.
 */
#include "crypto/Sha1.h"

#include "ExpectError.h"
#include "TestBytes.h"
#include "crypto/CipherErrors.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace glossary::crypto {
namespace {

using testing::expectError;
using testing::fromHex;
using testing::TBytes;

TBytes digestOfPieces(const std::string& message, std::size_t piece) {
    TSha1 hash;
    hash.Init();
    // The piece size must not be zero, or the loop would not advance. The last piece may be short:
    // a million bytes in pieces of 63 leave one byte over. An empty message gets no Update at all.
    for (std::size_t at = 0; at < message.size(); at += piece) {
        hash.Update(message.data() + at, std::min(piece, message.size() - at));
    }
    TBytes digest(20);
    hash.Final(digest.data());
    return digest;
}

struct TDigestCase {
    std::string message;
    std::string digest;
};

class Sha1DigestTest : public ::testing::TestWithParam<TDigestCase> {};

TEST_P(Sha1DigestTest, MatchesThePublishedDigestWhateverThePieces) {
    const TBytes expected = fromHex(GetParam().digest);
    // SHA-1 works on blocks of 64 bytes, so 63 makes pieces straddle the blocks and 64 fits them
    // exactly. The last size, 1048576, exceeds the longest message and passes it in one call.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{64},
                                    std::size_t{1000}, std::size_t{1} << 20U}) {
        EXPECT_EQ(digestOfPieces(GetParam().message, piece), expected) << "pieces of " << piece;
    }
}

// The 56-byte message leaves no room in its block for the padding byte and the 8-byte length (56 +
// 1 + 8 = 65), so its padding runs into a second block.
INSTANTIATE_TEST_SUITE_P(
    Fips180, Sha1DigestTest,
    ::testing::Values(TDigestCase{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                      TDigestCase{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                      TDigestCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                  "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
                      TDigestCase{std::string(1000000, 'a'),
                                  "34aa973cd4c4daa4f61eeb2bdbad27316534016f"}));

TEST(Sha1, Utf16TextHashesItsLittleEndianBytes) {
    TSha1 hash;
    hash.Init();
    hash.UpdateStr(std::u16string(u"abc"));
    TBytes textDigest(20);
    hash.Final(textDigest.data());

    // The length has to be given, because the text contains zero bytes and would otherwise end
    // after the first letter.
    const std::string sixBytes("a\0b\0c\0", 6);
    EXPECT_EQ(textDigest, digestOfPieces(sixBytes, 64));
    EXPECT_NE(textDigest, digestOfPieces("abc", 64));
}

TEST(Sha1, UseBeforeInitAndAfterFinalRaises) {
    TSha1 hash;
    TBytes digest(20);
    // The hash is captured by reference, so the same two checks serve both before Init and after
    // Final.
    const auto expectNotInitialized = [&] {
        expectError<EHashError>([&] { hash.Update("x", 1); }, "Hash not initialized");
        expectError<EHashError>([&] { hash.Final(digest.data()); }, "Hash not initialized");
    };
    expectNotInitialized();
    hash.Init();
    hash.Final(digest.data());
    EXPECT_FALSE(hash.Initialized());
    expectNotInitialized();
}

TEST(Sha1, StreamIsHashedUpToSizeOrItsEnd) {
    const std::string message(20000, 'q');
    std::istringstream stream(message);
    TSha1 hash;
    hash.Init();
    // The stream ends 10000 bytes before the size asked for. That is no error, and the return
    // value tells how much was hashed.
    EXPECT_EQ(hash.UpdateStream(stream, 30000), message.size());
    TBytes digest(20);
    hash.Final(digest.data());
    EXPECT_EQ(digest, digestOfPieces(message, 64));

    std::istringstream again(message);
    // The object is used again after Final. This time the size is the limit, and 11000 bytes stay
    // unread in the stream.
    hash.Init();
    EXPECT_EQ(hash.UpdateStream(again, 9000), 9000U);
    hash.Final(digest.data());
    EXPECT_EQ(digest, digestOfPieces(message.substr(0, 9000), 64));
}

TEST(Sha1, ClassValuesAndSelfTest) {
    const TSha1 hash;
    EXPECT_EQ(hash.Id(), 2);
    EXPECT_EQ(hash.Algorithm(), "SHA1");
    EXPECT_EQ(hash.HashSize(), 160);
    EXPECT_FALSE(hash.Initialized());
    EXPECT_TRUE(hash.SelfTest());
}

} // namespace
} // namespace glossary::crypto
