#include "almanac/MoonDay.h"
#include "almanac/MoonPeriod.h"
#include "almanac/PeriodTable.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab::almanac;

// One day's 月の出・月の入り and 南中 from a cold start: its own ephemeris, every exact place
// worked out anew.
void BM_MoonDay(benchmark::State& bench, Observer observer, CivilDate date)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(computeMoonDay(observer, date));
    }
}
BENCHMARK_CAPTURE(BM_MoonDay, tokyo, Observer{139.7414, 35.6581, 0}, CivilDate{2024, 3, 20})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MoonDay, tromso_always_up, Observer{18.9553, 69.6492, 0}, CivilDate{2025, 1, 12})
    ->Unit(benchmark::kMicrosecond);

// The moon's state at a moment (月齢 with its search for the last 朔, 輝面比, phase).
void BM_MoonState(benchmark::State& bench)
{
    for (auto _ : bench) {
        MoonAndSun sky;
        benchmark::DoNotOptimize(sky.stateAt({2024, 3, 20}, 12));
    }
}
BENCHMARK(BM_MoonState)->Unit(benchmark::kMicrosecond);

// A year's moon columns (rise, set, transit, noon age) and its phases, as the 年間表 asks.
void BM_MoonYear(benchmark::State& bench)
{
    const std::vector<CivilDate> dates = datesOf({2024, std::nullopt});
    for (auto _ : bench) {
        benchmark::DoNotOptimize(computeMoonPeriod({139.7414, 35.6581, 0}, dates));
    }
}
BENCHMARK(BM_MoonYear)->Unit(benchmark::kMillisecond);

// The phases of a year alone, as `horizontab phases` lists them.
void BM_MoonPhasesOfYear(benchmark::State& bench)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(moonPhasesOfYear(2025));
    }
}
BENCHMARK(BM_MoonPhasesOfYear)->Unit(benchmark::kMillisecond);

}  // namespace
