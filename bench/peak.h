#pragma once

// The measure of memory the benchmarks share.

namespace kobrix::bench {

// The highest resident set of this process so far, in MiB.
double peakMib();

}  // namespace kobrix::bench
