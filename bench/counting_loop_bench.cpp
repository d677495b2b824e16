// The busy count: its time should grow in proportion to the bound.
#include <benchmark/benchmark.h>

#include "runtime/counting_loop.h"

namespace {

void BM_CountUpTo(benchmark::State& state) {
  // Made a long integer so that, with the integer first value and step, CountingLoop::start picks
  // its 32-bit counter rather than a double.
  const rt::Variant bound = rt::Variant::long_integer(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    rt::Variant counter;
    rt::CountingLoop count;
    for (bool more = count.start(counter, 0_i16, bound, 1_i16); more; more = count.step(counter)) {
    }
    benchmark::DoNotOptimize(counter);
  }
  // Counting from 0 through the bound inclusive is bound + 1 rounds per iteration, so Arg(0) still
  // runs one round.
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.range(0) + 1),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CountUpTo)->Arg(0)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
