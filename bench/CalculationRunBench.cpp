#include "calc/CalculationRun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace horizontab;

// A window that hands out fixed inputs and forgets everything it is told.
class DiscardingView : public ResultView {
public:
    std::string inputText(const std::string& field) const override
    {
        static const std::pair<const char*, const char*> inputs[] = {
            {"Text1", "139.74"}, {"Text2", "35.66"}, {"Text3", "2024"}, {"Text4", "3"}, {"Text5", "20"}};
        for (const auto& [name, text] : inputs) {
            if (field == name) {
                return text;
            }
        }
        return {};
    }
    void setText(const std::string&, const std::string&) override {}
    void clearList() override {}
    void addListLine(const std::string&) override {}
    MessageAnswer showMessage(const Message&) override { return MessageAnswer::Ok; }
};

void BM_CalculationRunTokyo(benchmark::State& bench)
{
    CalcState state;
    DiscardingView view;
    long evaluations = 0;
    for (auto _ : bench) {
        const long before = state.sunEvaluations;
        Command1_Click(state, view);
        evaluations = state.sunEvaluations - before;
    }
    bench.counters["sun_evaluations_per_run"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_CalculationRunTokyo)->Unit(benchmark::kMicrosecond);

}  // namespace
