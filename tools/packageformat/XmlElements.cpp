/*
 * Wraps the expat parser so that callers supply one function for element starts and get errors
 * back as text. The parser lives within a single readElements call.
 */
#include "tools/packageformat/XmlElements.hpp"

#include <climits>
#include <cstring>
#include <expat.h>

namespace pf {

namespace {

void startHandler(void* userData, const XML_Char* name, const XML_Char** attributes) {
    (*static_cast<const ElementStart*>(userData))(name, attributes);
}

} // namespace

std::string readElements(std::string_view text, const ElementStart& onStart) {
    // XML_Parse takes its length as an int, so a larger size would not survive the cast below.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return "document too large";
    }
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        return "no memory for the XML parser";
    }
    XML_SetUserData(parser, const_cast<ElementStart*>(&onStart));
    XML_SetStartElementHandler(parser, startHandler);
    // The final 1 marks this as the last piece, which makes an unclosed element or an empty text
    // an error.
    const bool ok =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    // The error code is held by the parser, so it must be fetched before the parser is freed.
    std::string error = ok ? "" : XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    return error;
}

const char* attributeValue(const char** attributes, const char* key) {
    // Names sit at even indexes with their values right after, hence the step of two; the null
    // that ends the list stands where a name would.
    for (int i = 0; attributes && attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], key) == 0) {
            return attributes[i + 1];
        }
    }
    return nullptr;
}

} // namespace pf
