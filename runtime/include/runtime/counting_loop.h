// The counting loop: one round per value from a start, by a step, up to a bound.
#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace rt {

// Drives a counter from `first` by `step` through every value up to and including
// `bound`. The bound and the step are read once, by start(); a fractional bound takes
// part with its fraction. Each step is a real spin-wait on the CPU, so a count of
// rounds is a busy wait that an optimising build cannot fold away.
class CountingLoop {
 public:
  // Sets the counter to `first`; true when a first round is to run.
  bool start(Variant& counter, const Variant& first, const Variant& bound, const Variant& step);
  // Adds the step to the counter; true when another round is to run.
  bool step(Variant& counter);

  // The rounds that counting loops have run on the calling thread, all told: what one
  // count ran is the difference across it.
  static std::uint64_t rounds_run_on_this_thread();

 private:
  bool in_range(const Variant& counter) const;

  Variant bound_;
  Variant step_;
};

}  // namespace rt
