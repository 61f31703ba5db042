// Shortest binary64 text with double-conversion's ToShortest into a buffer.

#include <double-conversion/double-conversion.h>

#include "bench/bench_inputs.hpp"

namespace {

void run_to_shortest(benchmark::State& state, const std::vector<double>& values) {
    using double_conversion::DoubleToStringConverter;
    using double_conversion::StringBuilder;
    const DoubleToStringConverter& converter = DoubleToStringConverter::EcmaScriptConverter();
    char buffer[32];
    for (auto _ : state) {
        for (double value : values) {
            // A new builder per value puts the position back to 0, so each text starts at
            // buffer[0]. Its destructor ends the text with a null, which also needs room in the 32
            // bytes.
            StringBuilder builder{buffer, sizeof buffer};
            benchmark::DoNotOptimize(converter.ToShortest(value, &builder));
            benchmark::DoNotOptimize(builder.position());
        }
    }
    bench::count_items(state, values);
}

// The comma expression drops the call's result and yields true; initialising the constant runs the
// registration before main.
const bool registered = (bench::add_double_rows("double_conversion", run_to_shortest), true);

}  // namespace
