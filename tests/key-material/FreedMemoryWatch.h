#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glossary::test {

// While a watch lives, every block freed through operator delete is searched for the given
// secrets before it goes back to the heap: a secret found there was left behind unwiped.
// The test executable replaces the global operator new and delete for this (see
// FreedMemoryWatch.cpp); only one watch may live at a time.
class FreedMemoryWatch {
public:
    // Secrets must outlive the watch: its own blocks are freed after the watch ends.
    explicit FreedMemoryWatch(const std::vector<std::vector<std::uint8_t>>& secrets);
    ~FreedMemoryWatch();
    FreedMemoryWatch(const FreedMemoryWatch&) = delete;
    FreedMemoryWatch& operator=(const FreedMemoryWatch&) = delete;

    // How many freed blocks held each secret, in the order given.
    std::vector<int> findings() const;
    // How many blocks were freed while watching, to show that the watch saw something.
    long freedBlocks() const;
};

} // namespace glossary::test
