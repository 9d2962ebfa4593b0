#include "SearchBenchSupport.h"
#include "SyntheticEditions.h"
#include "app/ResultsListModel.h"
#include "search/Browsing.h"
#include "search/FullSearch.h"

#include <QApplication>
#include <QByteArray>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glossary {

namespace {

using bench::CipherFloorWork;
using bench::EditionUnderTest;

// The floor: the reference cipher deciphering the Base64-decoded bytes of every stored term
// that a full search in both languages deciphers.
void cipherFloor(benchmark::State& state, const EditionUnderTest& edition) {
    CipherFloorWork floor(edition);
    for (auto _ : state) {
        floor.decipherAll();
    }
    state.counters["texts"] = static_cast<double>(floor.size());
}

void FullSearch(benchmark::State& state, const EditionUnderTest& edition, bool wholeWordsCased) {
    const GlossarySource source = edition.source();
    SearchOptions options = startUpSearchOptions(edition.edition.constants);
    options.wholeWordsOnly = wholeWordsCased;
    options.caseSensitive = wholeWordsCased;
    // Texts found in few terms, so that no size reaches MaxResults and stops early: every
    // size scans its whole list, as the cipher floor deciphers all of it.
    const QString text = wholeWordsCased ? QStringLiteral("Tre") : QStringLiteral("gnuz");
    std::size_t rows = 0;
    for (auto _ : state) {
        const FullSearchOutcome outcome = runFullSearch(source, options, text);
        rows = outcome.rows.size();
        benchmark::DoNotOptimize(outcome.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// One keystroke's navigation over the whole list: the last row's caption is the worst case,
// as every row before it is looked at.
void navigation(benchmark::State& state, const EditionUnderTest& edition) {
    const std::vector<ResultRow> rows = allDataRows(edition.source(), DisplayOrder::Lang1First);
    const QString findText = navigationText(rows.back().caption);
    std::optional<int> found;
    for (auto _ : state) {
        found = SearchListView(rows, findText, true);
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}

// The whole list deciphered and put into a list view as the window's (uniform row heights,
// two columns), shown offscreen and laid out: what the window does for ShowAllData.
void wholeListFill(benchmark::State& state, const EditionUnderTest& edition) {
    ResultsListModel model;
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.resize(500, 198);
    view.setModel(&model);
    view.show();
    const GlossarySource source = edition.source();
    for (auto _ : state) {
        model.setRows(allDataRows(source, DisplayOrder::Lang1First), 2);
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(model.rowCount());
}

void registerSize(const char* size, const Edition& (*compiled)()) {
    // Held for the whole run: the benchmarks refer to it.
    static std::vector<std::unique_ptr<EditionUnderTest>> editions;
    editions.push_back(std::make_unique<EditionUnderTest>(compiled()));
    const EditionUnderTest& edition = *editions.back();
    const std::string suffix = std::string("/") + size;
    benchmark::RegisterBenchmark(("CipherFloor" + suffix).c_str(), cipherFloor, std::cref(edition))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FullSearch" + suffix).c_str(), FullSearch, std::cref(edition),
                                 false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FullSearchWholeWordsCaseSensitive" + suffix).c_str(), FullSearch,
                                 std::cref(edition), true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Navigation" + suffix).c_str(), navigation, std::cref(edition))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WholeListFill" + suffix).c_str(), wholeListFill,
                                 std::cref(edition))
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace glossary

int main(int argc, char** argv) {
    // The list is measured offscreen unless a platform is asked for.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    glossary::registerSize("1k", glossary::editions::synth1k);
    glossary::registerSize("10k", glossary::editions::synth10k);
    glossary::registerSize("50k", glossary::editions::synth50k);
#ifdef GLOSSARY_BENCH_100K
    glossary::RegisterSize("100k", glossary::editions::synth100k);
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
