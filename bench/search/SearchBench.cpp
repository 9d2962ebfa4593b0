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

const EditionUnderTest& TheEdition() {
    static const EditionUnderTest edition(editions::compiledEdition());
    return edition;
}

// The floor: the reference cipher deciphering the already Base64-decoded bytes of every
// stored term, key set up once. Checked once against the program's own decipherment so that
// both sides do the same work.
void BM_CipherFloor(benchmark::State& state) {
    const EditionUnderTest& edition = TheEdition();
    const std::vector<const QString*> terms = edition.StoredTerms();
    CipherFloorWork floor(edition);
    floor.DecipherAll();
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (floor.DecipheredText(t) != edition.decipherer.DecryptThis(*terms[t])) {
            state.SkipWithError("the reference cipher disagrees with the program's decipherment");
            return;
        }
    }
    for (auto _ : state) {
        floor.DecipherAll();
    }
    state.counters["texts"] = static_cast<double>(floor.size());
}
BENCHMARK(BM_CipherFloor)->Unit(benchmark::kMicrosecond);

// A whole full search with the start-up options (both languages, accents ignored): every
// term of both lists deciphered and matched.
void BM_FullSearch(benchmark::State& state) {
    const EditionUnderTest& edition = TheEdition();
    const GlossarySource source = edition.Source();
    const SearchOptions options = StartUpSearchOptions(edition.edition.constants);
    const QString text = QStringLiteral("tensione");
    std::size_t rows = 0;
    for (auto _ : state) {
        const FullSearchOutcome outcome = RunFullSearch(source, options, text);
        rows = outcome.Rows.size();
        benchmark::DoNotOptimize(outcome.Rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FullSearch)->Unit(benchmark::kMicrosecond);

// The same search with whole words and case sensitivity, which change the matching work.
void BM_FullSearchWholeWordsCaseSensitive(benchmark::State& state) {
    const EditionUnderTest& edition = TheEdition();
    const GlossarySource source = edition.Source();
    SearchOptions options = StartUpSearchOptions(edition.edition.constants);
    options.WholeWordsOnly = true;
    options.CaseSensitive = true;
    const QString text = QStringLiteral("motore");
    for (auto _ : state) {
        const FullSearchOutcome outcome = RunFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.Rows.data());
    }
}
BENCHMARK(BM_FullSearchWholeWordsCaseSensitive)->Unit(benchmark::kMicrosecond);

// The rows of ShowAllData: every term and its partner deciphered.
void BM_ShowAllDataRows(benchmark::State& state) {
    const EditionUnderTest& edition = TheEdition();
    const GlossarySource source = edition.Source();
    for (auto _ : state) {
        const std::vector<ResultRow> rows = AllDataRows(source, DisplayOrder::Lang1First);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ShowAllDataRows)->Unit(benchmark::kMicrosecond);

// Matching alone: the search over plain texts, which shows what the engine adds on top of
// the decipherment.
void BM_FullSearchMatchingOnly(benchmark::State& state) {
    const EditionUnderTest& edition = TheEdition();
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
    const SearchOptions options = StartUpSearchOptions(edition.edition.constants);
    const QString text = QStringLiteral("tensione");
    for (auto _ : state) {
        const FullSearchOutcome outcome = RunFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.Rows.data());
    }
}
BENCHMARK(BM_FullSearchMatchingOnly)->Unit(benchmark::kMicrosecond);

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

void BM_FullSearchLargePlainGlossary(benchmark::State& state) {
    static const LargeGlossary glossary;
    const GlossarySource source{glossary.store, glossary.constants, [](const QString& text) {
                                    return text;
                                }};
    const SearchOptions options = StartUpSearchOptions(glossary.constants);
    const QString text = QStringLiteral("n. 99999 per");
    for (auto _ : state) {
        const FullSearchOutcome outcome = RunFullSearch(source, options, text);
        benchmark::DoNotOptimize(outcome.Rows.data());
    }
    state.counters["entries"] = LargeGlossary::PairCount;
}
BENCHMARK(BM_FullSearchLargePlainGlossary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glossary

BENCHMARK_MAIN();
