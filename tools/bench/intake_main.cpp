// How long the largest match document takes from text to store. It happens within one frame: the budget is 4 ms.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "feed/screen_numbers.hpp"
#include "rig/rig.hpp"
#include "screens/overlay/overlay.hpp"
#include "standin/documents.hpp"

namespace bingo {
namespace {

void readLargestDocument(benchmark::State& state) {
    const standin::GameWish largest{.balls = ballCount, .longVenueNames = true, .sixDigitCardIds = true};
    const std::string document = standin::matchDocument(standin::playGame(1, 4821, largest));
    const Config config;
    const auto feedAlone = [&](int number, Object& root) { addFeed({number, root, config, false, false}); };
    const rig::Rig rig({.firstScreen = Scene_Replay, .screens = feedAlone});
    LoadingData& feed = *LoadingData::Instance;

    while (state.KeepRunning()) {
        // Documents come minutes apart, so a real reading pays for fresh pages of memory.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        feed.processJsonData(document);
    }

    if (feed.rodadaData->bola.back().cartelas_rank.back().id_cartela.empty()) state.SkipWithError("not read");
    state.SetBytesProcessed(state.iterations() * std::ssize(document));
    state.counters["document_kB"] = static_cast<double>(document.size()) / 1000;
}

BENCHMARK(readLargestDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bingo

BENCHMARK_MAIN();
