// libFuzzer entry: any bytes through the SAX parser; the callbacks see well-nested elements
// (never more ends than starts) and texts of the length they are given.
#include "engine/platform/SAXDelegator.hpp"
#include "engine/platform/SAXParser.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class Depth : public eng::SAXDelegator {
  public:
    void startElement(void*, const char* name, const char** atts) override {
        ++mDepth;
        std::strlen(name);
        for (const char** a = atts; a && *a; ++a) {
            std::strlen(*a);
        }
    }
    void endElement(void*, const char*) override {
        if (--mDepth < 0) {
            std::abort();
        }
    }
    void textHandler(void*, const char* s, int len) override {
        volatile char sink = 0;
        for (int i = 0; i < len; ++i) {
            sink = sink ^ s[i];
        }
    }

  private:
    int mDepth = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Depth depth;
    eng::SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&depth);
    parser.parse(reinterpret_cast<const char*>(data), size);
    return 0;
}
