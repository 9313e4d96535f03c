// libFuzzer entry: any bytes as the user store file read as a store (or an empty one), and a
// value written and flushed reads back after the file is read anew.
#include "engine/platform/UserStore.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::write("user.store", data, size);
    eng::UserStore& store = eng::UserStore::getInstance();
    store.setFilePath(path);
    store.getBoolForKey("sound", true);
    store.getStringForKey("first.play", "");
    store.setBoolForKey("sound", false);
    if (!store.flush()) {
        std::abort();
    }
    store.setFilePath(path);
    if (store.getBoolForKey("sound", true)) {
        std::abort();
    }
    return 0;
}
