// One press of Calculate without the window: from the two texts and list
// indexes to the result text and verdict, and its parse and format steps.

#include "calc/bmi.h"
#include "runtime/core/numbers.h"

#include <benchmark/benchmark.h>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

void fullCalculation(benchmark::State &loop)
{
    const QString weight = QStringLiteral("72.5");
    const QString height = QStringLiteral("1.82");
    for (auto _ : loop) {
        auto result = calc::calculate(weight, height, calc::WeightUnit::Kilograms, calc::HeightUnit::Meters, english);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(fullCalculation);

void parse(benchmark::State &loop)
{
    const QString text = QStringLiteral("72.5");
    for (auto _ : loop)
        benchmark::DoNotOptimize(runtime::toNumber(text, english));
}
BENCHMARK(parse);

void format(benchmark::State &loop)
{
    double value = 21.887;
    for (auto _ : loop) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(runtime::toFixed3(value, english));
    }
}
BENCHMARK(format);

} // namespace

BENCHMARK_MAIN();
