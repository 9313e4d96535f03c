/*
 * Runs expat over a file or a buffer and passes its events to a delegator. The file variant loads
 * the whole file and hands it to the buffer variant, which makes a new expat parser for each call,
 * so no parse state carries over. The events are delivered before parse returns, so the delegator
 * must stay alive until then. Its callbacks return nothing and thus cannot stop the parse.
 */
#include "engine/platform/SAXParser.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/platform/SAXDelegator.hpp"

#include <algorithm>
#include <cctype>
#include <expat.h>
#include <memory>

namespace eng {

namespace {

// Travels through expat's user data pointer, so that the plain C callbacks can reach the delegator
// and tell it which parser is calling.
struct ParseContext {
    SAXParser* parser;
    SAXDelegator* delegator;
};

void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** atts) {
    auto* context = static_cast<ParseContext*>(userData);
    context->delegator->startElement(context->parser, name, atts);
}

void XMLCALL onEnd(void* userData, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(userData);
    context->delegator->endElement(context->parser, name);
}

void XMLCALL onText(void* userData, const XML_Char* s, int len) {
    auto* context = static_cast<ParseContext*>(userData);
    context->delegator->textHandler(context->parser, s, len);
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct ExpatDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

// Names match in any case, so "utf-8" is stored as "UTF-8". Null leaves the choice to the
// document's own declaration, while a name given here overrides it. An unknown name returns false
// and keeps the earlier setting.
bool SAXParser::init(const char* encoding) {
    if (encoding == nullptr) {
        mEncoding.clear();
        return true;
    }
    // the encodings the XML reader decodes by itself; anything else would fail mid-parse
    static const char* const known[] = {"UTF-8", "UTF-16", "ISO-8859-1", "US-ASCII"};
    const std::string wanted = upperCase(encoding);
    for (const char* name : known) {
        if (wanted == name) {
            mEncoding = wanted;
            return true;
        }
    }
    return false;
}

bool SAXParser::parse(const char* fullPath) {
    const auto data = FileUtils::getInstance().getFileData(fullPath != nullptr ? fullPath : "");
    if (!data) {
        mError = std::string("cannot read ") + (fullPath != nullptr ? fullPath : "(null)");
        return false;
    }
    return parse(reinterpret_cast<const char*>(data->data()), data->size());
}

bool SAXParser::parse(const char* data, size_t length) {
    mError.clear();
    std::unique_ptr<XML_ParserStruct, ExpatDeleter> parser(
        XML_ParserCreate(mEncoding.empty() ? nullptr : mEncoding.c_str()));
    if (!parser) {
        mError = "out of memory";
        return false;
    }
    // Lives on the stack, which is enough because expat uses the pointer only during the XML_Parse
    // calls below.
    ParseContext context{this, mDelegator};
    // Without a delegator the document is still parsed, so the result tells whether it is
    // well-formed.
    if (mDelegator != nullptr) {
        XML_SetUserData(parser.get(), &context);
        XML_SetElementHandler(parser.get(), onStart, onEnd);
        XML_SetCharacterDataHandler(parser.get(), onText);
    }
    // the reader takes int lengths: feed large documents in pieces
    constexpr size_t chunk = 1 << 20;
    size_t offset = 0;
    // The body runs at least once, so an empty document also reaches expat as a final piece and is
    // reported as an error. With 2.5 MiB the pieces are 1, 1 and 0.5 MiB, and only the third is
    // marked last.
    do {
        const size_t piece = std::min(chunk, length - offset);
        const bool last = offset + piece == length;
        if (XML_Parse(parser.get(), data != nullptr ? data + offset : "", static_cast<int>(piece),
                      last ? 1 : 0) != XML_STATUS_OK) {
            // The line is counted from the start of the document, not of the piece, as one expat
            // parser sees all pieces.
            mError = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                     std::to_string(XML_GetCurrentLineNumber(parser.get()));
            return false;
        }
        offset += piece;
    } while (offset < length);
    return true;
}

} // namespace eng
