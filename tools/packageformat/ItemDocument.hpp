#pragma once
// The item documents: where the hidden items of one location lie.
//
// Format: UTF-8 XML, a `location` root holding one empty `item` element per item with the
// attributes `x` and `y`. An item's id is its element's index among the document's items;
// every element named exactly "item" counts, at any depth. (x, y) is the item picture's
// lower-left corner in pixels of the photograph, measured from its lower-left corner with y
// upwards. Other elements, attributes and text are ignored. The documents the game carries
// are written compactly, without spaces or line breaks (LevelDocuments.hpp).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

constexpr const char* kLocationElement = "location";
constexpr const char* kItemElement = "item";
constexpr const char* kItemXAttribute = "x";
constexpr const char* kItemYAttribute = "y";

/// How a coordinate reads: the text's leading decimal number (text-to-double), 0 when it
/// starts with none, so a missing attribute (the empty text) gives 0 and "1.5" gives 1.5.
double readItemCoordinate(const char* text);

/// One `item` element as written: its coordinate texts, nothing where an attribute is missing.
struct ItemElement {
    std::optional<std::string> x;
    std::optional<std::string> y;
};

/// Every item element of a document in document order; throws std::runtime_error when the
/// XML is malformed.
std::vector<ItemElement> readItemElements(std::string_view document);

/// A position in whole pixels, as the carried documents write them.
struct ItemPosition {
    int x = 0;
    int y = 0;
};

/// The stricter reading of the documents the packager draws from: every coordinate written
/// must be a whole decimal number (a missing one is 0). Throws std::runtime_error when the XML
/// is malformed or a coordinate is not a whole number.
std::vector<ItemPosition> parseLevelDocument(std::string_view document);
/// The compact form the game carries: <location><item x=".." y=".."/>...</location>.
std::string formatLevelDocument(const std::vector<ItemPosition>& items);

} // namespace pf
