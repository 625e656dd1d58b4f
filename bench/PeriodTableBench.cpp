#include "almanac/PeriodTable.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab::almanac;

// A whole year with every column: all values of 366 days and the 24 solar terms, what the
// 年間表 window computes whenever its year, place or elevation changes.
void BM_PeriodTableYear(benchmark::State& bench, Observer observer)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(computePeriodTable(observer, Period{2024, std::nullopt}));
    }
}
BENCHMARK_CAPTURE(BM_PeriodTableYear, tokyo, Observer{139.74, 35.66, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodTableYear, tokyo_skytree_634m, Observer{139.8107, 35.7101, 634})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodTableYear, tromso, Observer{18.96, 69.65, 0})->Unit(benchmark::kMillisecond);

void BM_SolarTermsOfYear(benchmark::State& bench)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(solarTermsOfYear(2024));
    }
}
BENCHMARK(BM_SolarTermsOfYear)->Unit(benchmark::kMicrosecond);

}  // namespace
