#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab;

// The texts of a whole year with every optional column, as the CSV file writes them: what
// the model adds to the almanac's values.
void BM_PeriodCsvYear(benchmark::State& bench)
{
    period::PeriodTableModel model;
    model.setOptionalColumns(period::kAllOptionalColumns);
    model.setTable(almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2024, std::nullopt}));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(period::periodCsv(model));
    }
}
BENCHMARK(BM_PeriodCsvYear)->Unit(benchmark::kMillisecond);

}  // namespace
