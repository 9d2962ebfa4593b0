// What the dictionary store of an edition takes in memory against the size of the texts it
// stores. Prints, for this build's edition and each synthetic one:
//   text bytes   UTF-16 units x 2 of every text the store holds: both lists' terms, the
//                notes, the letter of every entry and of every letter group;
//   heap bytes   what building the store allocated and keeps (glibc's count of bytes in use,
//                before and after), which includes what Qt allocates for the texts, if any;
//   slot bytes   the store's own arrays: element size x capacity of each vector.
// The texts themselves stay in the program's read-only data (QString::fromRawData), so
// "store / texts" is heap / text bytes, and "with texts" adds the texts once.
#include "SyntheticEditions.h"
#include "dictionary/DictionaryLoading.h"
#include "edition/CompiledEdition.h"

#include <cstdio>
#include <malloc.h>
#include <vector>

namespace glossary {

namespace {

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

template <typename Slot> std::size_t slotBytes(const std::vector<Slot>& array) {
    return sizeof(Slot) * array.capacity();
}

std::size_t textBytes(const QString& text) {
    return static_cast<std::size_t>(text.size()) * sizeof(char16_t);
}

std::size_t storedTextBytes(const DictionaryStore& store) {
    std::size_t bytes = 0;
    for (const auto* list : {&store.arrLang1Entries, &store.arrLang2Entries}) {
        for (const TDictionaryEntry& entry : *list) {
            bytes += textBytes(entry.LanguageA()) + textBytes(entry.SortIndex());
        }
    }
    for (const auto* table : {&store.arrLang1FirstLetters, &store.arrLang2FirstLetters}) {
        for (const TFirstLetterPosition& group : *table) {
            bytes += textBytes(group.letter());
        }
    }
    for (const QString& note : store.arrNotes) {
        bytes += textBytes(note);
    }
    return bytes;
}

std::size_t storeSlotBytes(const DictionaryStore& store) {
    return sizeof(DictionaryStore) + slotBytes(store.arrLang1Entries) +
           slotBytes(store.arrLang2Entries) + slotBytes(store.arrLang1FirstLetters) +
           slotBytes(store.arrLang2FirstLetters) + slotBytes(store.arrNotes);
}

void report(const char* name, const Edition& edition) {
    const std::size_t before = heapInUse();
    const DictionaryStore store = loadDictionaryStore(edition);
    const std::size_t heap = heapInUse() - before;
    const std::size_t texts = storedTextBytes(store);
    const double ratio = static_cast<double>(heap) / static_cast<double>(texts);
    std::printf("%-10s %8d %13zu %13zu %13zu %9.2f %11.2f\n", name, store.iEntryCount, texts, heap,
                storeSlotBytes(store), ratio, ratio + 1.0);
}

} // namespace
} // namespace glossary

int main() {
    std::printf("%-10s %8s %13s %13s %13s %9s %11s\n", "edition", "pairs", "text bytes",
                "heap bytes", "slot bytes", "store/text", "with texts");
    glossary::report("this", glossary::editions::compiledEdition());
    glossary::report("synth1k", glossary::editions::synth1k());
    glossary::report("synth10k", glossary::editions::synth10k());
    glossary::report("synth50k", glossary::editions::synth50k());
#ifdef GLOSSARY_BENCH_100K
    glossary::Report("synth100k", glossary::editions::synth100k());
#endif
    return 0;
}
