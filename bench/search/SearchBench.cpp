#include "SearchBenchSupport.h"
#include "edition/CompiledEdition.h"
#include "search/Browsing.h"
#include "search/FullSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>

namespace glossary {
namespace {

using bench::CipherFloorWork;
using bench::EditionUnderTest;

const EditionUnderTest& theEdition() {
    static const EditionUnderTest Edition(editions::compiledEdition());
    return Edition;
}

// The floor: the reference cipher deciphering the already Base64-decoded bytes of every
// stored term, key set up once. Checked once against the program's own decipherment so that
// both sides do the same work.
void bmCipherFloor(benchmark::State& state) {
    const EditionUnderTest& edition = theEdition();
    const std::vector<const QString*> terms = edition.storedTerms();
    CipherFloorWork floor(edition);
    floor.decipherAll();
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (floor.decipheredText(t) != edition.decipherer.DecryptThis(*terms[t])) {
            state.SkipWithError("the reference cipher disagrees with the program's decipherment");
            return;
        }
    }
    for (auto _ : state) {
        floor.decipherAll();
    }
    state.counters["texts"] = static_cast<double>(floor.size());
}
BENCHMARK(bmCipherFloor)->Unit(benchmark::kMicrosecond);

// A whole full search with the start-up options (both languages, accents ignored): every
// term of both lists deciphered and matched.
void bmFullSearch(benchmark::State& state) {
    const EditionUnderTest& edition = theEdition();
    const GlossarySource source = edition.source();
    const SearchOptions options = startUpSearchOptions(edition.edition.constants);
    const QString text = QStringLiteral("tensione");
    std::size_t rows = 0;
    for (auto _ : state) {
        const FullSearchOutcome outcome = runFullSearch(source, options, text);
        rows = outcome.rows.size();
        benchmark::DoNotOptimize(outcome.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(bmFullSearch)->Unit(benchmark::kMicrosecond);

// The same search with whole words and case sensitivity, which change the matching work.
void bmFullSearchWholeWordsCaseSensitive(benchmark::State& state) {
    const EditionUnderTest& edition = theEdition();
    const GlossarySource source = edition.source();
    SearchOptions options = startUpSearchOptions(edition.edition.constants);
    options.wholeWordsOnly = true;
    options.caseSensitive = true;
    const QString text = QStringLiteral("motore");
    for (auto _ : state) {
        const FullSearchOutcome outcome = runFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.rows.data());
    }
}
BENCHMARK(bmFullSearchWholeWordsCaseSensitive)->Unit(benchmark::kMicrosecond);

// The rows of ShowAllData: every term and its partner deciphered.
void bmShowAllDataRows(benchmark::State& state) {
    const EditionUnderTest& edition = theEdition();
    const GlossarySource source = edition.source();
    for (auto _ : state) {
        const std::vector<ResultRow> rows = allDataRows(source, DisplayOrder::Lang1First);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(bmShowAllDataRows)->Unit(benchmark::kMicrosecond);

// Matching alone: the search over plain texts, which shows what the engine adds on top of
// the decipherment.
void bmFullSearchMatchingOnly(benchmark::State& state) {
    const EditionUnderTest& edition = theEdition();
    DictionaryStore plain = edition.store;
    for (auto* list : {&plain.arrLang1Entries, &plain.arrLang2Entries}) {
        for (TDictionaryEntry& entry : *list) {
            entry.SetValues(edition.decipherer.DecryptThis(entry.LanguageA()), entry.LanguageB(),
                            entry.SortIndex(), entry.ID());
        }
    }
    const GlossarySource source{plain, edition.edition.constants, [](const QString& text) {
                                    return text;
                                }};
    const SearchOptions options = startUpSearchOptions(edition.edition.constants);
    const QString text = QStringLiteral("tensione");
    for (auto _ : state) {
        const FullSearchOutcome outcome = runFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.rows.data());
    }
}
BENCHMARK(bmFullSearchMatchingOnly)->Unit(benchmark::kMicrosecond);

// A glossary of 100,000 plain pairs (no decipherment), to show how the matching scales.
struct LargeGlossary {
    static constexpr int PairCount = 100000;

    LargeGlossary() {
        store.iEntryCount = PairCount;
        store.arrLang1Entries.resize(PairCount);
        store.arrLang2Entries.resize(PairCount);
        store.arrNotes.resize(PairCount);
        for (int k = 0; k < PairCount; ++k) {
            const auto index = static_cast<std::size_t>(k);
            store.arrLang1Entries[index].SetValues(
                QStringLiteral("valvola di sicurezza n. %1 per caldaia à vapore").arg(k), k,
                QStringLiteral("v"), k);
            store.arrLang2Entries[index].SetValues(
                QStringLiteral("safety valve No. %1 for steam boiler").arg(k), k,
                QStringLiteral("s"), k);
        }
        constants.LanguageCount = 2;
        constants.EmptySearchMode = QStringLiteral("*");
        constants.ListAllMarker = QStringLiteral("*");
    }

    DictionaryStore store;
    EditionConstants constants;
};

void bmFullSearchLargePlainGlossary(benchmark::State& state) {
    static const LargeGlossary Glossary;
    const GlossarySource source{Glossary.store, Glossary.constants, [](const QString& text) {
                                    return text;
                                }};
    const SearchOptions options = startUpSearchOptions(Glossary.constants);
    const QString text = QStringLiteral("n. 99999 per");
    for (auto _ : state) {
        const FullSearchOutcome outcome = runFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.rows.data());
    }
    state.counters["entries"] = LargeGlossary::PairCount;
}
BENCHMARK(bmFullSearchLargePlainGlossary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glossary

BENCHMARK_MAIN();
