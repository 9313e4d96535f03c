/*
 * Converts item documents between XML text and positions. readItemElements gathers the raw
 * coordinate texts through readElements, parseLevelDocument turns those texts into whole numbers,
 * and formatLevelDocument writes such positions back as XML. readItemCoordinate stands apart as
 * the lenient reading of a single text, where parseLevelDocument throws on anything but a whole
 * number.
 */
#include "tools/packageformat/ItemDocument.hpp"

#include "tools/packageformat/XmlElements.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdexcept>

namespace pf {

namespace {

std::optional<std::string> textOf(const char* value) {
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A missing attribute gives 0, but one written as an empty text throws, because strtol then
// consumes nothing and end stays at begin. "12" gives 12, while "1.5" stops at the point and
// throws.
int wholeNumber(const std::optional<std::string>& text) {
    if (!text) {
        return 0;
    }
    const char* begin = text->c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // The int bounds matter where long has 64 bits: 3000000000 fits there without ERANGE but not
    // into an int.
    if (end == begin || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        throw std::runtime_error("bad item position: not a whole number: " + *text);
    }
    return static_cast<int>(value);
}

} // namespace

double readItemCoordinate(const char* text) {
    // the C locale's rules, whatever locale the host runs the process in: a decimal comma
    // must not cut "1.5" to 1
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // A null text must become an empty one, since strtod_l may not be given null.
    return strtod_l(text ? text : "", nullptr, cLocale);
}

std::vector<ItemElement> readItemElements(std::string_view document) {
    std::vector<ItemElement> items;
    const std::string error =
        readElements(document, [&](const char* name, const char** attributes) {
            if (std::strcmp(name, kItemElement) == 0) {
                items.push_back({textOf(attributeValue(attributes, kItemXAttribute)),
                                 textOf(attributeValue(attributes, kItemYAttribute))});
            }
        });
    // Elements seen before the error are already in items; throwing drops them, so no caller gets
    // half a document.
    if (!error.empty()) {
        throw std::runtime_error("malformed item document: " + error);
    }
    return items;
}

std::vector<ItemPosition> parseLevelDocument(std::string_view document) {
    std::vector<ItemPosition> positions;
    for (const ItemElement& item : readItemElements(document)) {
        positions.push_back({wholeNumber(item.x), wholeNumber(item.y)});
    }
    return positions;
}

std::string formatLevelDocument(const std::vector<ItemPosition>& items) {
    std::string out = std::string("<") + kLocationElement + ">";
    for (const ItemPosition& item : items) {
        out += std::string("<") + kItemElement + " " + kItemXAttribute + "=\"" +
               std::to_string(item.x) + "\" " + kItemYAttribute + "=\"" + std::to_string(item.y) +
               "\"/>";
    }
    return out + "</" + kLocationElement + ">";
}

} // namespace pf
