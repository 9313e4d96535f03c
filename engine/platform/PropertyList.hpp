#pragma once

#include "engine/platform/PlistValue.hpp"
#include "engine/platform/SAXDelegator.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

/// Reads an XML property list (plist root holding one dict, array, string, integer, real,
/// true, false, date or data) into a `PlistValue` tree.
///
/// Anything outside that grammar — an unknown element, a value in a dict without its key, a
/// key without a value, an integer that is not one, bad base64 data, stray text — makes the
/// parse fail with a message; it never throws or crashes. So does nesting deeper than
/// `kMaxDepth` containers, since copying and destroying a value recurse once per level. The
/// tree is owned by the reader.
class PropertyList : private SAXDelegator {
  public:
    /// How many dicts and arrays may be open at once; the outermost is the first.
    static constexpr size_t kMaxDepth = 256;

    /// Reads the file at the full path; false when missing or malformed.
    bool parseFile(const std::string& fullPath);
    /// Reads a document in memory; false when malformed.
    bool parse(const char* data, size_t length);
    /// The root value of the last successful parse; an empty string value otherwise.
    const PlistValue& getRoot() const { return mRoot; }
    /// Why the last parse failed; empty after a success.
    const std::string& getError() const { return mError; }

  private:
    struct Frame {
        std::string element;
        PlistValue value;
        std::string text;
        std::string pendingKey;
        bool hasPendingKey = false;
    };

    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

    void fail(const std::string& message);
    bool canTakeValue();
    void deliver(PlistValue value);
    bool finishLeaf(Frame& frame, PlistValue& out);

    std::vector<Frame> mStack;
    PlistValue mRoot;
    bool mHasRoot = false;
    bool mSeenPlist = false;
    std::string mError;
};

} // namespace eng
