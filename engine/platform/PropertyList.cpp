/*
 * Builds a value tree from the events of a SAXParser, with a stack of frames for the open
 * elements. A start event checks that the element may stand where it is and pushes a frame, text
 * gathers in the frames of leaves and keys, and an end event pops the frame, converts its text and
 * hands the value to the parent frame or makes it the root. The first error is kept and turns the
 * events after it into no-ops, because the parser itself keeps running; a failed parse leaves an
 * empty root.
 */
#include "engine/platform/PropertyList.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/platform/NumberText.hpp"
#include "engine/platform/SAXParser.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace eng {

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool isLeaf(const std::string& name) {
    static const char* const leaves[] = {"string", "integer", "real", "true",
                                         "false",  "date",    "data"};
    for (const char* leaf : leaves) {
        if (name == leaf) {
            return true;
        }
    }
    return false;
}

// Collects six bits per digit and emits a byte whenever eight are there. In "TQ==", T is 19 and Q
// is 16, which makes 12 bits: the upper eight give 0x4D and four are left over. White space is
// skipped, and empty text gives an empty result, which is valid and differs from nullopt.
std::optional<std::vector<unsigned char>> decodeBase64(const std::string& text) {
    std::vector<unsigned char> bytes;
    unsigned int buffer = 0;
    int bits = 0;
    int padding = 0;
    for (const char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=') {
            ++padding;
            continue;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        } else {
            return std::nullopt;
        }
        // Padding may only end the data, so a digit after "=" is an error.
        if (padding > 0) {
            return std::nullopt;
        }
        // Old bits shifted out at the top were already emitted: at most 12 bits are pending at a
        // time.
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    // Six bits left over mean a lone last digit, as in "T", which is too little for a byte.
    if (padding > 2 || bits >= 6) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool PropertyList::parseFile(const std::string& fullPath) {
    const auto data = FileUtils::getInstance().getFileData(fullPath);
    if (!data) {
        mRoot = PlistValue();
        mError = "cannot read " + fullPath;
        return false;
    }
    return parse(reinterpret_cast<const char*>(data->data()), data->size());
}

bool PropertyList::parse(const char* data, size_t length) {
    // Everything is reset first, so one reader can parse several documents in turn, even after a
    // failure.
    mStack.clear();
    mRoot = PlistValue();
    mHasRoot = false;
    mSeenPlist = false;
    mError.clear();
    SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    if (!parser.parse(data, length)) {
        // If an event handler failed earlier, its message stays and this one is dropped.
        fail(parser.getError());
    } else if (mError.empty() && !mHasRoot) {
        fail("no value in the document");
    }
    if (!mError.empty()) {
        // A fault can come after the root was delivered, so a tree that looks complete is
        // discarded too.
        mRoot = PlistValue();
    }
    mStack.clear();
    return mError.empty();
}

void PropertyList::fail(const std::string& message) {
    // the first fault is the one worth reporting; later events are its echoes
    if (mError.empty()) {
        mError = message.empty() ? std::string("malformed property list") : message;
    }
}

// Runs when a value's element starts, before its frame is pushed, so the top of the stack is the
// parent. Leaves and keys are refused as parents here, which is why their frames hold nothing but
// text.
bool PropertyList::canTakeValue() {
    if (mStack.empty()) {
        if (mHasRoot) {
            fail("more than one root value");
            return false;
        }
        return true;
    }
    Frame& parent = mStack.back();
    if (parent.element == "array") {
        return true;
    }
    if (parent.element == "dict") {
        if (!parent.hasPendingKey) {
            fail("value without a key in dict");
            return false;
        }
        return true;
    }
    fail("element inside <" + parent.element + ">");
    return false;
}

void PropertyList::deliver(PlistValue value) {
    if (mStack.empty()) {
        mRoot = std::move(value);
        mHasRoot = true;
        return;
    }
    Frame& parent = mStack.back();
    if (parent.element == "array") {
        parent.value.append(std::move(value));
    } else {
        // If the key is already present, insert keeps the old value and drops this one. The
        // pending key is used up either way, so the next value needs its own.
        parent.value.insert(parent.pendingKey, std::move(value));
        parent.hasPendingKey = false;
        parent.pendingKey.clear();
    }
}

// Converts the gathered text according to the element name. Strings keep their white space, while
// dates and numbers are trimmed. On bad text it records the error and returns false, and the
// caller must then not deliver the value.
bool PropertyList::finishLeaf(Frame& frame, PlistValue& out) {
    const std::string& name = frame.element;
    if (name == "string") {
        out.setString(std::move(frame.text));
    } else if (name == "date") {
        out.setString(trimmed(frame.text), PlistValue::Type::Date);
    } else if (name == "true" || name == "false") {
        // Both <true/> and <true> </true> pass; <true>x</true> does not.
        if (!isBlank(frame.text)) {
            fail("text inside <" + name + "/>");
            return false;
        }
        out.setBool(name == "true");
    } else if (name == "integer" || name == "real") {
        const std::string number = trimmed(frame.text);
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good number.
        errno = 0;
        if (name == "integer") {
            const long long value = std::strtoll(number.c_str(), &end, 10);
            // The whole text must be used: "12abc" stops at "a" and "0x10" at "x" in base 10.
            // Empty text needs its own test, because there the end pointer also rests on the
            // terminator.
            if (number.empty() || *end != '\0' || errno == ERANGE) {
                fail("not an integer: \"" + number + "\"");
                return false;
            }
            out.setInteger(value);
        } else {
            const double value = doubleFromText(number.c_str(), &end);
            // Checking for a finite value rejects "inf", "nan" and overflow such as 1e999. errno
            // is not consulted, so a number too small for a double is accepted as zero or close to
            // it.
            if (number.empty() || *end != '\0' || !std::isfinite(value)) {
                fail("not a real: \"" + number + "\"");
                return false;
            }
            out.setReal(value);
        }
    } else {
        auto bytes = decodeBase64(frame.text);
        if (!bytes) {
            fail("bad base64 in <data>");
            return false;
        }
        out.setData(std::move(*bytes));
    }
    return true;
}

void PropertyList::startElement(void*, const char* name, const char**) {
    if (!mError.empty()) {
        return;
    }
    const std::string element = name;
    if (element == "plist") {
        // plist gets no frame, so the stack stays empty inside it; the flag is what catches a
        // second plist nested directly in the first.
        if (!mStack.empty() || mSeenPlist || mHasRoot) {
            fail("misplaced <plist>");
        }
        mSeenPlist = true;
        return;
    }
    if (element == "key") {
        // A key must sit directly in a dict whose previous key already has its value; two keys in
        // a row fail here.
        if (mStack.empty() || mStack.back().element != "dict" || mStack.back().hasPendingKey) {
            fail("misplaced <key>");
            return;
        }
    } else if (element == "dict" || element == "array") {
        if (!canTakeValue()) {
            return;
        }
        // only containers lie below a container being opened, so the stack is its depth
        if (mStack.size() >= kMaxDepth) {
            fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return;
        }
    } else if (isLeaf(element)) {
        if (!canTakeValue()) {
            return;
        }
    } else {
        fail("unknown element <" + element + ">");
        return;
    }
    Frame frame;
    frame.element = element;
    if (element == "dict") {
        frame.value = PlistValue(PlistValue::Type::Dictionary);
    } else if (element == "array") {
        frame.value = PlistValue(PlistValue::Type::Array);
    }
    mStack.push_back(std::move(frame));
}

void PropertyList::endElement(void*, const char* name) {
    // After an error, start events push no frames, so popping here would take the wrong frame or
    // read an empty stack. plist is skipped because it never had one.
    if (!mError.empty() || std::strcmp(name, "plist") == 0) {
        return;
    }
    // The parser reports balanced tags, and without an error each start event other than plist
    // pushed one frame, so the top frame belongs to this element.
    Frame frame = std::move(mStack.back());
    mStack.pop_back();
    if (frame.element == "key") {
        // The start event made sure that a key's parent is a dict, so after the pop the top of the
        // stack is that dict.
        mStack.back().pendingKey = std::move(frame.text);
        mStack.back().hasPendingKey = true;
        return;
    }
    if (frame.element == "dict" && frame.hasPendingKey) {
        fail("key \"" + frame.pendingKey + "\" without a value");
        return;
    }
    PlistValue value = std::move(frame.value);
    if (isLeaf(frame.element) && !finishLeaf(frame, value)) {
        return;
    }
    deliver(std::move(value));
}

void PropertyList::textHandler(void*, const char* s, int len) {
    if (!mError.empty()) {
        return;
    }
    // The text comes with a length and no terminator, and one run may arrive in pieces, hence the
    // appending below. Blank text between elements is ignored; anything else there is an error.
    const std::string text(s, static_cast<size_t>(len));
    if (!mStack.empty() && (mStack.back().element == "key" || isLeaf(mStack.back().element))) {
        mStack.back().text += text;
    } else if (!isBlank(text)) {
        fail("stray text \"" + trimmed(text) + "\"");
    }
}

} // namespace eng
