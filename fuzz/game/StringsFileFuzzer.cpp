// libFuzzer entry: any bytes as the package's strings file read into the string table.
#include "Classes/utils/LocalizedString.hpp"
#include "engine/platform/FileUtils.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::FileUtils::getInstance().setPackageRoot(fuzzfiles::folder());
    fuzzfiles::write("en.lproj/Localizable.strings", data, size);
    localizedStringTable().clear();
    LocalizedString("play");
    return 0;
}
