// libFuzzer entry: the JNI boundary's string conversion on any bytes, read both as UTF-8 and
// as UTF-16 units: the UTF-8 made is always valid (it converts back unchanged), and what
// converts back unchanged from either side is exactly what was valid to begin with.
#include "jni/JavaStrings.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The conversions' own rule, restated independently: no unpaired surrogate.
bool pairedSurrogates(const std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) {
                return false;
            }
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }

    const std::string fromUnits = utf8FromUtf16(units);
    if (utf8FromUtf16(utf16FromUtf8(fromUnits)) != fromUnits) {
        std::abort(); // UTF-8 of our own making must read back unchanged
    }
    if ((utf16FromUtf8(fromUnits) == units) != pairedSurrogates(units)) {
        std::abort();
    }
    const std::u16string fromBytes = utf16FromUtf8(bytes);
    if (!pairedSurrogates(fromBytes)) {
        std::abort();
    }
    const std::string back = utf8FromUtf16(fromBytes);
    if (utf16FromUtf8(back) != fromBytes) {
        std::abort();
    }
    return 0;
}
