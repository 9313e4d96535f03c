// libFuzzer entry: any bytes as "package.conf" give a valid password or a stated problem.
#include "Classes/utils/PackageConfig.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool ok = PackageConfig::load(fuzzfiles::write("package.conf", data, size));
    if (ok != PackageConfig::problem().empty() ||
        ok != PackageConfig::isValidPassword(PackageConfig::archivePassword())) {
        std::abort();
    }
    return 0;
}
