#pragma once
// Resident memory of this process, read from /proc/self/status (Linux), in MiB; 0 when unknown.
#include <fstream>
#include <string>

namespace seabench {

/// "VmRSS" for the current resident size, "VmHWM" for the peak so far.
inline double ResidentMiB(const char* field = "VmRSS") {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == std::string(field) + ":") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        std::getline(status, key);
    }
    return 0;
}

}  // namespace seabench
