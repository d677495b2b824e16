#include "runtime/counting_loop.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace rt {
namespace {

// The CPU's spin-wait hint: it tells the core that this is a busy wait and holds it for
// a while (from about ten to over a hundred cycles, by processor), so a count of a
// million rounds holds a frame for a time a person can see.
inline void spin_wait_hint() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__)
  asm volatile("yield" ::: "memory");
#else
  asm volatile("" ::: "memory");
#endif
}

bool is_integral(const Variant& v) {
  return v.kind() == VariantKind::Empty || v.kind() == VariantKind::Integer ||
         v.kind() == VariantKind::Long;
}

thread_local std::uint64_t rounds_run = 0;

}  // namespace

bool CountingLoop::start(Variant& counter, const Variant& first, const Variant& bound,
                         const Variant& step) {
  bound_ = bound;
  step_ = step;
  // An integer count runs in a 32-bit counter (widening past its top); a count with a
  // fractional part runs in a double, which steps exactly far beyond any bound in use.
  const bool integral = is_integral(first) && is_integral(bound) && is_integral(step);
  counter = integral ? Variant::long_integer(first.to_long()) : Variant::double_float(first.value());
  const bool more = in_range(counter);
  rounds_run += more;
  return more;
}

bool CountingLoop::step(Variant& counter) {
  spin_wait_hint();
  counter = counter + step_;
  const bool more = in_range(counter);
  rounds_run += more;
  return more;
}

std::uint64_t CountingLoop::rounds_run_on_this_thread() { return rounds_run; }

bool CountingLoop::in_range(const Variant& counter) const {
  return step_.value() >= 0 ? counter.value() <= bound_.value() : counter.value() >= bound_.value();
}

}  // namespace rt
