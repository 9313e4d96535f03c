#pragma once
// The element starts of an XML text, for the readers of this library.

#include <functional>
#include <string>
#include <string_view>

namespace pf {

/// Called for every element start in document order with the element's name and its
/// attributes as a null-terminated list of alternating names and values.
using ElementStart = std::function<void(const char* name, const char** attributes)>;

/// Reads the whole UTF-8 text, calling `onStart` for each element start; element starts
/// before an error are reported. Empty on success, else the parser's reason.
std::string readElements(std::string_view text, const ElementStart& onStart);
/// The value of attribute `key`, or null when the list has none.
const char* attributeValue(const char** attributes, const char* key);

} // namespace pf
