// libFuzzer entry: any bytes as the package's stage file read as a stage list or none.
#include "Classes/db/StageLoader.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::FileUtils::getInstance().setPackageRoot(fuzzfiles::folder());
    fuzzfiles::write(StageLoader::kStageFile, data, size);
    StageLoader::parse();
    eng::AutoreleasePool::shared().drain();
    return 0;
}
