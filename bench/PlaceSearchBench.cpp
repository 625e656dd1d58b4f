#include "places/PlaceIndex.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab::places;

// Typical queries over all 1,959 rows: kanji, kana of either width, romaji, several terms, a
// ward written without its blank, a one-letter query that matches hundreds of rows, none.
const char* const queries[] = {
    "札幌", "中央区", "ｻｯﾎﾟﾛ", "とうきょう", "tokyo", "hachiouji", "北海道 札幌",
    "札幌市中央区", "sapporo chuo", "a", "zzz",
};

void BM_SearchPlaces(benchmark::State& bench)
{
    const char* query = queries[bench.range(0)];
    bench.SetLabel(query);
    searchPlaces(query);  // the places it finds are made on first use, once
    std::size_t found = 0;
    for (auto _ : bench) {
        const auto matches = searchPlaces(query);
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    bench.counters["rows_found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchPlaces)->DenseRange(0, std::size(queries) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
