// Counts the program's heap allocations, by replacing the global operator new.
#pragma once

namespace bench {

// How many times operator new has been called so far in this process.
long allocations();

}  // namespace bench
