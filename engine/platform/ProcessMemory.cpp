#include "engine/platform/ProcessMemory.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace eng {

long ProcessMemory::residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kilobytes = -1;
            fields >> kilobytes;
            return fields ? kilobytes : -1;
        }
    }
    return -1;
}

} // namespace eng
