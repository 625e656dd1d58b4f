#include "almanac/SunDay.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab::almanac;

// All of one day's values on a fresh ephemeris (its few exact places of the sun included): at
// sea level, on a mountain, and on a polar day with the search for its end.
void BM_SunDay(benchmark::State& bench, Observer observer, CivilDate date)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(computeSunDay(observer, date));
    }
}
BENCHMARK_CAPTURE(BM_SunDay, tokyo_sea_level, Observer{139.74, 35.66, 0}, CivilDate{2024, 3, 20})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SunDay, fuji_summit, Observer{138.7274, 35.3606, 3776}, CivilDate{2024, 1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SunDay, midnight_sun_72n, Observer{139.74, 72, 0}, CivilDate{2024, 6, 21})
    ->Unit(benchmark::kMicrosecond);

// A year of days at one place sharing one ephemeris, as the period table computes them.
void BM_SunDayYear(benchmark::State& bench, Observer observer)
{
    for (auto _ : bench) {
        const auto ephemeris = std::make_shared<SunEphemeris>();
        CivilDate date{2024, 1, 1};
        for (int day = 0; day < 366; ++day) {
            benchmark::DoNotOptimize(computeSunDay(observer, date, ephemeris));
            date = addDays(date, 1);
        }
    }
}
BENCHMARK_CAPTURE(BM_SunDayYear, tokyo, Observer{139.74, 35.66, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SunDayYear, tromso, Observer{18.96, 69.65, 0})->Unit(benchmark::kMillisecond);

}  // namespace
