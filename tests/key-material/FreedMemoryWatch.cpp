#include "FreedMemoryWatch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace glossary::test {

namespace {

// The hook below cannot allocate, so the watch keeps its secrets in fixed storage. This is
// the one piece of mutable state shared by the whole test executable, and it exists only
// because operator delete has nowhere else to look.
constexpr std::size_t MaxSecrets = 8;
constexpr std::size_t MaxSecretBytes = 64;

struct WatchState {
    std::atomic<bool> active{false};
    std::size_t count = 0;
    std::array<std::array<std::uint8_t, MaxSecretBytes>, MaxSecrets> secrets{};
    std::array<std::size_t, MaxSecrets> sizes{};
    std::array<std::atomic<int>, MaxSecrets> findings{};
    std::atomic<long> freedBlocks{0};
};

WatchState& watchState() {
    static WatchState state;
    return state;
}

// The whole block as the heap handed it out, which may be more than was asked for.
std::size_t BlockSize(void* block) {
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void inspect(void* block) {
    WatchState& state = watchState();
    if (block == nullptr || !state.active.load()) {
        return;
    }
    state.freedBlocks.fetch_add(1);
    const auto* first = static_cast<const std::uint8_t*>(block);
    const std::uint8_t* const last = first + BlockSize(block);
    for (std::size_t k = 0; k < state.count; ++k) {
        const std::uint8_t* const secret = state.secrets[k].data();
        if (std::search(first, last, secret, secret + state.sizes[k]) != last) {
            state.findings[k].fetch_add(1);
        }
    }
}

void* allocate(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

FreedMemoryWatch::FreedMemoryWatch(const std::vector<std::vector<std::uint8_t>>& secrets) {
    WatchState& state = watchState();
    state.count = 0;
    for (const std::vector<std::uint8_t>& secret : secrets) {
        if (state.count == MaxSecrets || secret.empty() || secret.size() > MaxSecretBytes) {
            std::abort(); // a mistake in the test itself
        }
        std::memcpy(state.secrets[state.count].data(), secret.data(), secret.size());
        state.sizes[state.count] = secret.size();
        state.findings[state.count] = 0;
        ++state.count;
    }
    state.freedBlocks = 0;
    state.active = true;
}

FreedMemoryWatch::~FreedMemoryWatch() {
    watchState().active = false;
}

std::vector<int> FreedMemoryWatch::findings() const {
    const WatchState& state = watchState();
    std::vector<int> findings;
    for (std::size_t k = 0; k < state.count; ++k) {
        findings.push_back(state.findings[k].load());
    }
    return findings;
}

long FreedMemoryWatch::freedBlocks() const {
    return watchState().freedBlocks.load();
}

} // namespace glossary::test

// Every allocation of the executable goes through malloc and free, so that the hook sees the
// block before it is released (and AddressSanitizer still sees the same pairs).
void* operator new(std::size_t size) {
    return glossary::test::allocate(size);
}
void* operator new[](std::size_t size) {
    return glossary::test::allocate(size);
}
void operator delete(void* block) noexcept {
    glossary::test::inspect(block);
    std::free(block);
}
void operator delete[](void* block) noexcept {
    glossary::test::inspect(block);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    glossary::test::inspect(block);
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    glossary::test::inspect(block);
    std::free(block);
}
