/*
 * Turns a key into the rotation amounts in Kr and the masks in Km, and runs single blocks or
 * overlapping groups of blocks through the CAST-256 rounds with them. SetupKey has to fill both
 * arrays before a block method reads them, so those methods begin with checkInitialized. Blocks
 * travel as four big-endian words in lanes: loaded, passed through the rounds of CastRounds.h,
 * then stored. Burn and the destructor overwrite the schedule.
 */
#include "crypto/Cast256.h"

#include "crypto/BigEndian.h"
#include "crypto/CastRounds.h"
#include "crypto/SecureWipe.h"

#include <algorithm>

namespace glossary::crypto {

namespace {

using cast::decryptLanes;
using cast::encryptLanes;
using cast::TLanes;

// Words are grouped by position, not by block: with N = 4, the block for lane 2 lands in a[2],
// b[2], c[2] and d[2], so one round step can run across all lanes.
template <std::size_t N>
GLOSSARY_CAST_INLINE void loadLane(TLanes<N>& s, std::size_t lane, const std::uint8_t* block) {
    s.a[lane] = loadBigEndian(block);
    s.b[lane] = loadBigEndian(block + 4);
    s.c[lane] = loadBigEndian(block + 8);
    s.d[lane] = loadBigEndian(block + 12);
}

template <std::size_t N>
GLOSSARY_CAST_INLINE void storeLane(const TLanes<N>& s, std::size_t lane, std::uint8_t* block) {
    storeBigEndian(s.a[lane], block);
    storeBigEndian(s.b[lane], block + 4);
    storeBigEndian(s.c[lane], block + 8);
    storeBigEndian(s.d[lane], block + 12);
}

// Byte 0 of the encryption of the N blocks at Window + 0 .. Window + N - 1.
template <std::size_t N>
void encryptSlidingLanes(const std::uint8_t* window, std::uint8_t* firstBytes,
                         const std::uint32_t* kr, const std::uint32_t* km) {
    TLanes<N> lanes;
    for (std::size_t l = 0; l < N; ++l) {
        // Neighbouring lanes share 15 of their 16 bytes, so N lanes read N + 15 bytes of the
        // window: 19 for N = 4.
        loadLane(lanes, l, window + l);
    }
    // Only a holds finished ciphertext after this call; b, c and d stop short of the last rounds
    // and must not be stored.
    cast::encryptFirstWords(lanes, kr, km);
    for (std::size_t l = 0; l < N; ++l) {
        // Words are big-endian, so byte 0 of the block is the top byte of a: 0xC842A089 yields
        // 0xC8.
        firstBytes[l] = static_cast<std::uint8_t>(lanes.a[l] >> 24U);
    }
}

// The rotation and masking values that the key schedule consumes one after the other.
class TScheduleConstants {
public:
    // Hands out the current mask, then advances it modulo 2^32: 0x5A827999 first, 0xC95C653A
    // second.
    std::uint32_t nextMask() {
        const std::uint32_t mask = m_mask;
        m_mask += 0x6ED9EBA1;
        return mask;
    }
    // Starts at 19 and steps by 17 modulo 32, giving 19, 4, 21, 6 and so on, always within 0-31.
    std::uint32_t nextRotation() {
        const std::uint32_t rotation = m_rotation;
        m_rotation = (m_rotation + 17) % 32;
        return rotation;
    }

private:
    std::uint32_t m_mask = 0x5A827999;
    std::uint32_t m_rotation = 19;
};

// The forward octave W of the key schedule on the key words A to H.
void forwardOctave(std::array<std::uint32_t, 8>& kappa, TScheduleConstants& constants) {
    enum { A, B, C, D, E, F, G, H };
    // Each round function is passed as its own lambda type so that every step is inlined.
    const auto f1 = [](auto... args) {
        return cast::f1(args...);
    };
    const auto f2 = [](auto... args) {
        return cast::f2(args...);
    };
    const auto f3 = [](auto... args) {
        return cast::f3(args...);
    };
    // Takes one mask and one rotation per step, so an octave uses eight of each. The order of the
    // steps matters: each reads the word that the step before has just changed, and H, read first,
    // is changed last, from the new A.
    const auto step = [&](int target, auto round, int source) {
        const std::uint32_t mask = constants.nextMask();
        const std::uint32_t rotation = constants.nextRotation();
        kappa[target] ^= round(kappa[source], rotation, mask);
    };
    step(G, f1, H);
    step(F, f2, G);
    step(E, f3, F);
    step(D, f1, E);
    step(C, f2, D);
    step(B, f3, C);
    step(A, f1, B);
    step(H, f2, A);
}

// keySize is in bits; a key shorter than 256 bits leaves the rest of the array zero.
struct TTestVector {
    std::array<std::uint8_t, 32> key;
    int keySize;
    std::array<std::uint8_t, 16> ciphertext; // of the zero block
};

constexpr std::array<TTestVector, 3> TestVectors = {{
    {{0x23, 0x42, 0xBB, 0x9E, 0xFA, 0x38, 0x54, 0x2C, 0x0A, 0xF7, 0x56, 0x47, 0xF2, 0x9F, 0x61,
      0x5D},
     128,
     {0xC8, 0x42, 0xA0, 0x89, 0x72, 0xB4, 0x3D, 0x20, 0x83, 0x6C, 0x91, 0xD1, 0xB7, 0x53, 0x0F,
      0x6B}},
    {{0x23, 0x42, 0xBB, 0x9E, 0xFA, 0x38, 0x54, 0x2C, 0xBE, 0xD0, 0xAC, 0x83,
      0x94, 0x0A, 0xC2, 0x98, 0xBA, 0xC7, 0x7A, 0x77, 0x17, 0x94, 0x28, 0x63},
     192,
     {0x1B, 0x38, 0x6C, 0x02, 0x10, 0xDC, 0xAD, 0xCB, 0xDD, 0x0E, 0x41, 0xAA, 0x08, 0xA7, 0xA7,
      0xE8}},
    {{0x23, 0x42, 0xBB, 0x9E, 0xFA, 0x38, 0x54, 0x2C, 0xBE, 0xD0, 0xAC,
      0x83, 0x94, 0x0A, 0xC2, 0x98, 0x8D, 0x7C, 0x47, 0xCE, 0x26, 0x49,
      0x08, 0x46, 0x1C, 0xC1, 0xB5, 0x13, 0x7A, 0xE6, 0xB6, 0x04},
     256,
     {0x4F, 0x6A, 0x20, 0x38, 0x28, 0x68, 0x97, 0xB9, 0xC9, 0x87, 0x01, 0x36, 0x55, 0x33, 0x17,
      0xFA}},
}};

} // namespace

TCast256::TCast256() {
    wipeKeySchedule();
}

// The wipe is done here because a virtual call from a base destructor would no longer reach this
// class's Burn.
TCast256::~TCast256() {
    wipeKeySchedule();
}

void TCast256::wipeKeySchedule() {
    secureWipe(Kr);
    secureWipe(Km);
}

void TCast256::Burn() {
    wipeKeySchedule();
    TBlockCipher128::Burn();
}

// Size is in bits and must not exceed 256, or the copy would overrun keyBytes. Shorter keys are
// padded with zeros: 128 bits fill kappa[0] to kappa[3] and leave the other four words 0.
void TCast256::SetupKey(const void* key, int size) {
    std::array<std::uint8_t, 32> keyBytes{};
    std::copy_n(static_cast<const std::uint8_t*>(key), static_cast<std::size_t>(size / 8),
                keyBytes.begin());
    std::array<std::uint32_t, 8> kappa{};
    for (std::size_t w = 0; w < kappa.size(); ++w) {
        kappa[w] = loadBigEndian(&keyBytes[4 * w]);
    }
    // One generator serves all 24 octaves; restarting it within the loop would give a different
    // schedule.
    TScheduleConstants constants;
    for (std::size_t i = 0; i < QuadRounds; ++i) {
        forwardOctave(kappa, constants);
        forwardOctave(kappa, constants);
        // Rotations come from words A, C, E, G and masks from H, F, D, B, in descending order.
        // Pass i fills entries 4i to 4i + 3, the layout that the quad-rounds index.
        const std::array<std::uint32_t, 4> rotations = {kappa[0], kappa[2], kappa[4], kappa[6]};
        const std::array<std::uint32_t, 4> masks = {kappa[7], kappa[5], kappa[3], kappa[1]};
        for (std::size_t j = 0; j < 4; ++j) {
            // Only the low five bits count as a rotation: 0x2B becomes 11.
            Kr[4 * i + j] = rotations[j] & 31U;
            Km[4 * i + j] = masks[j];
        }
    }
    secureWipe(keyBytes);
    secureWipe(kappa);
}

// The block is loaded whole before anything is stored, so indata and outdata may be the same
// buffer; SelfTest relies on this.
void TCast256::EncryptECB(const void* indata, void* outdata) const {
    checkInitialized();
    TLanes<1> block;
    loadLane(block, 0, static_cast<const std::uint8_t*>(indata));
    encryptLanes(block, Kr.data(), Km.data());
    storeLane(block, 0, static_cast<std::uint8_t*>(outdata));
}

void TCast256::DecryptECB(const void* indata, void* outdata) const {
    checkInitialized();
    TLanes<1> block;
    loadLane(block, 0, static_cast<const std::uint8_t*>(indata));
    // Decryption needs no schedule of its own: decryptLanes walks the same entries from quad-round
    // 11 down to 0.
    decryptLanes(block, Kr.data(), Km.data());
    storeLane(block, 0, static_cast<std::uint8_t*>(outdata));
}

// Window must hold count + 15 readable bytes. A count of 10 runs as two groups of four and then
// two single blocks; 0 does nothing.
void TCast256::encryptSlidingBlocks(const std::uint8_t* window, std::size_t count,
                                    std::uint8_t* firstBytes) const {
    checkInitialized();
    constexpr std::size_t Width = 4;
    std::size_t k = 0;
    // Written as a sum because count - Width would wrap around for counts below 4.
    for (; k + Width <= count; k += Width) {
        encryptSlidingLanes<Width>(window + k, firstBytes + k, Kr.data(), Km.data());
    }
    for (; k < count; ++k) {
        encryptSlidingLanes<1>(window + k, firstBytes + k, Kr.data(), Km.data());
    }
}

bool TCast256::SelfTest() const {
    // A separate cipher does the work, so the key set in this object stays untouched.
    TCast256 cipher;
    const TBlock zeroBlock{};
    bool passed = true;
    for (const TTestVector& vector : TestVectors) {
        cipher.Init(vector.key.data(), vector.keySize, zeroBlock.data());
        TBlock block{};
        cipher.EncryptECB(block.data(), block.data());
        // One mismatch keeps the result false, yet the remaining vectors still run and each key is
        // burnt.
        passed = passed && block == vector.ciphertext;
        cipher.DecryptECB(block.data(), block.data());
        passed = passed && block == zeroBlock;
        cipher.Burn();
    }
    return passed;
}

} // namespace glossary::crypto
