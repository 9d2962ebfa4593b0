/*
 * Checks which errors a TCast256 raises when it is used without a key or when its pass phrase
 * set-up fails, and that a failed set-up leaves it without one. A table of named callbacks runs
 * each keyed call on two ciphers, one never set up and one burnt. The remaining tests hand InitStr
 * hash descriptions that cannot work. Where expectError is used, both the exact error class and
 * the message have to match.
 */
#include "crypto/CipherErrors.h"

#include "ExpectError.h"
#include "crypto/Cast256.h"
#include "crypto/Sha1.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace glossary::crypto {
namespace {

using testing::expectError;

// One call to try on a cipher that the test supplies. The name serves only to label a failure.
struct TOperation {
    const char* name;
    std::function<void(TCast256&)> run;
};

// Every operation that needs a key, each with an empty size where it takes one: the state is
// checked before the size.
std::vector<TOperation> keyedOperations(const std::uint8_t* p, std::uint8_t* q) {
    // The callbacks copy the pointers, not the bytes, so both buffers must outlive the returned
    // list. The ECB and vector calls take no size and are given a full 16-byte block.
    return {
        {"EncryptECB",
         [=](TCast256& c) {
             c.EncryptECB(p, q);
         }},
        {"DecryptECB",
         [=](TCast256& c) {
             c.DecryptECB(p, q);
         }},
        {"Reset",
         [](TCast256& c) {
             c.Reset();
         }},
        {"SetIV",
         [=](TCast256& c) {
             c.SetIV(p);
         }},
        {"GetIV",
         [=](TCast256& c) {
             c.GetIV(q);
         }},
        {"Encrypt",
         [=](TCast256& c) {
             c.Encrypt(p, q, 0);
         }},
        {"Decrypt",
         [=](TCast256& c) {
             c.Decrypt(p, q, 0);
         }},
        {"EncryptCBC",
         [=](TCast256& c) {
             c.EncryptCBC(p, q, 0);
         }},
        {"DecryptCBC",
         [=](TCast256& c) {
             c.DecryptCBC(p, q, 0);
         }},
        {"EncryptCFB8bit",
         [=](TCast256& c) {
             c.EncryptCFB8bit(p, q, 0);
         }},
        {"DecryptCFB8bit",
         [=](TCast256& c) {
             c.DecryptCFB8bit(p, q, 0);
         }},
        {"EncryptCFBblock",
         [=](TCast256& c) {
             c.EncryptCFBblock(p, q, 0);
         }},
        {"DecryptCFBblock",
         [=](TCast256& c) {
             c.DecryptCFBblock(p, q, 0);
         }},
        {"EncryptOFB",
         [=](TCast256& c) {
             c.EncryptOFB(p, q, 0);
         }},
        {"DecryptOFB",
         [=](TCast256& c) {
             c.DecryptOFB(p, q, 0);
         }},
        {"EncryptCTR",
         [=](TCast256& c) {
             c.EncryptCTR(p, q, 0);
         }},
        {"DecryptCTR",
         [=](TCast256& c) {
             c.DecryptCTR(p, q, 0);
         }},
        {"EncryptString 8-bit",
         [](TCast256& c) {
             // The string calls have no size parameter, so an empty text plays the part of size
             // zero.
             c.EncryptString(std::string());
         }},
        {"DecryptString 8-bit",
         [](TCast256& c) {
             c.DecryptString(std::string());
         }},
        {"EncryptString UTF-16",
         [](TCast256& c) {
             c.EncryptString(std::u16string());
         }},
        {"DecryptString UTF-16",
         [](TCast256& c) {
             c.DecryptString(std::u16string());
         }},
        {"DecryptStream",
         [](TCast256& c) {
             // One byte is both present and asked for, so this call has real work to do when it
             // meets the missing key.
             std::istringstream in("x");
             std::ostringstream out;
             c.DecryptStream(in, out, 1);
         }},
    };
}

TEST(CipherErrors, EveryKeyedOperationRaisesBeforeInitAndAfterBurn) {
    const std::array<std::uint8_t, 16> block{};
    std::array<std::uint8_t, 16> out{};
    for (const TOperation& operation : keyedOperations(block.data(), out.data())) {
        SCOPED_TRACE(operation.name);
        // Each operation gets two new ciphers, so no call can change the state that the next one
        // meets.
        TCast256 fresh;
        expectError<EBlockCipherError>([&] { operation.run(fresh); }, "Cipher not initialized");

        TCast256 burnt;
        // The set-up must succeed first: this cipher has held a usable key, which separates the
        // burnt state from the one that was never set up.
        burnt.InitStr(std::u16string(u"pass phrase"), HashClassOf<TSha1>);
        burnt.Burn();
        expectError<EBlockCipherError>([&] { operation.run(burnt); }, "Cipher not initialized");
    }
}

// A hash factory that throws an error unrelated to the cipher classes, so the test can tell
// whether InitStr passes it on or turns it into its own.
std::unique_ptr<THash> failingHash() {
    throw std::runtime_error("no hash today");
}

TEST(CipherErrors, AnyFailureOfThePassPhraseSetUpIsReportedAsOne) {
    // The two descriptions fail in different ways. The first has a plausible size of 160 bits but
    // cannot make its hash; the second makes a working SHA-1 but claims a digest of -8 bits, so
    // only the size can be the cause.
    const THashClass failing{160, &failingHash};
    const THashClass oversized{-8, []() -> std::unique_ptr<THash> {
                                   return std::make_unique<TSha1>();
                               }};
    for (const THashClass& hashType : {failing, oversized}) {
        TCast256 cipher;
        expectError<ECipherError>([&] { cipher.InitStr(std::string("phrase"), hashType); },
                                  "Unable to allocate sufficient memory for hash digest");
        EXPECT_FALSE(cipher.Initialized());
    }
}

TEST(CipherErrors, ASecondSetUpBurnsTheFirstKey) {
    TCast256 cipher;
    cipher.InitStr(std::string("first"), HashClassOf<TSha1>);
    const THashClass failing{160, &failingHash};
    // The first key must be gone even though the second never arrived. A caller that catches this
    // error therefore cannot go on enciphering under the old pass phrase unawares.
    EXPECT_THROW(cipher.InitStr(std::string("second"), failing), ECipherError);
    EXPECT_FALSE(cipher.Initialized());
}

} // namespace
} // namespace glossary::crypto
