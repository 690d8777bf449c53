#include "peak.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kobrix::bench {

double peakMib() {
    // Read with C's streams: C++'s would set up their locales in the middle of
    // what they measure.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    double peak = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::strtod(line + 6, nullptr) / 1024.0;
            break;
        }
    }
    std::fclose(status);
    return peak;
}

}  // namespace kobrix::bench
