/*
 * Exercises what TCipher does around a derived cipher, using an XOR cipher whose output can be
 * worked out by hand. Pass phrases, strings and streams enter through the base class and end in
 * the derived Init, Encrypt and Decrypt. The running key position shows whether successive pieces
 * keep their place. Init must come first, since Encrypt takes a remainder by the key length.
 */
#include "crypto/Cipher.h"
#include "crypto/Sha1.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace glossary::crypto {
namespace {

// A stream cipher of the plainest kind (each byte XORed with the key, a running position
// carried from call to call), enough to see what the base class does around Encrypt and
// Decrypt. Its keys are at most 128 bits, shorter than a SHA-1 digest.
class TXorCipher final : public TCipher {
public:
    int GetMaxKeySize() const override { return 128; }

    void Init(const void* key, int size, const void* initVector) override {
        TCipher::Init(key, size, initVector);
        const auto* bytes = static_cast<const std::uint8_t*>(key);
        // The size is in bits, so 24 copies three bytes. The key is copied, and the caller's
        // buffer is not needed afterwards.
        m_key.assign(bytes, bytes + size / 8);
        m_position = 0;
    }
    void Reset() override { m_position = 0; }
    void Encrypt(const void* indata, void* outdata, std::size_t size) override {
        const auto* in = static_cast<const std::uint8_t*>(indata);
        auto* out = static_cast<std::uint8_t*>(outdata);
        for (std::size_t i = 0; i < size; ++i) {
            out[i] = in[i] ^ m_key[m_position++ % m_key.size()];
        }
    }
    void Decrypt(const void* indata, void* outdata, std::size_t size) override {
        // XOR undoes itself. Both directions advance the same position, so a text is read back
        // only after Reset.
        Encrypt(indata, outdata, size);
    }

    const std::vector<std::uint8_t>& keyBytes() const { return m_key; }

private:
    std::vector<std::uint8_t> m_key;
    std::size_t m_position = 0;
};

TEST(CipherBase, PassPhraseKeyIsCutToTheCiphersLargestKey) {
    TXorCipher cipher;
    // The digest has 20 bytes and the largest key 128 / 8 = 16, so the last four digest bytes are
    // dropped.
    cipher.InitStr(std::string("abc"), HashClassOf<TSha1>);
    // The first 16 bytes of SHA-1("abc").
    const std::vector<std::uint8_t> expected = {0xA9, 0x99, 0x3E, 0x36, 0x47, 0x06, 0x81, 0x6A,
                                                0xBA, 0x3E, 0x25, 0x71, 0x78, 0x50, 0xC2, 0x6C};
    EXPECT_EQ(cipher.keyBytes(), expected);
    EXPECT_TRUE(cipher.Initialized());
}

TEST(CipherBase, StringsGoThroughEncryptAndDecryptAndBase64) {
    TXorCipher cipher;
    const std::uint8_t key[] = {0x01, 0x02};
    cipher.Init(key, 16, nullptr);
    // The key bytes alternate: 41 ^ 01 = 40, 41 ^ 02 = 43, 41 ^ 01 = 40. Three bytes fill one
    // Base64 group without padding.
    EXPECT_EQ(cipher.EncryptString(std::string("AAA")), "QENA"); // 40 43 40
    cipher.Reset();
    EXPECT_EQ(cipher.DecryptString(std::string("QENA")), "AAA");
    cipher.Reset();
    // The single UTF-16 unit is enciphered as the bytes 41 00, low byte first, and two bytes need
    // one padding character.
    EXPECT_EQ(cipher.EncryptString(std::u16string(u"A")), u"QAI="); // 40 02
    cipher.Reset();
    EXPECT_EQ(cipher.DecryptString(std::u16string(u"QAI=")), u"A");
}

TEST(CipherBase, StreamsArePassedInPiecesThatKeepTheirPlace) {
    TXorCipher cipher;
    const std::uint8_t key[] = {0x10, 0x20, 0x30};
    cipher.Init(key, 24, nullptr);
    const std::string plain(20000, 'z');
    std::istringstream in(plain);
    std::ostringstream out;
    EXPECT_EQ(cipher.EncryptStream(in, out, plain.size()), plain.size());
    const std::string enciphered = out.str();
    // The offsets 8191 and 8192 lie on both sides of 8 KiB. As 8192 % 3 is 2, that byte must be
    // masked with 0x30; a position restarted there would use 0x10.
    for (std::size_t i :
         {std::size_t{0}, std::size_t{8191}, std::size_t{8192}, std::size_t{19999}}) {
        EXPECT_EQ(static_cast<std::uint8_t>(enciphered[i]), 'z' ^ key[i % 3]) << i;
    }
}

TEST(CipherBase, BaseClassValues) {
    const TXorCipher cipher;
    EXPECT_EQ(cipher.Id(), -1);
    EXPECT_EQ(cipher.Algorithm(), "");
    EXPECT_FALSE(cipher.SelfTest());
    EXPECT_FALSE(cipher.Initialized());
}

} // namespace
} // namespace glossary::crypto
