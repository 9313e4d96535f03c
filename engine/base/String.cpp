/*
 * Wraps a copied std::string in a reference-counted object, handed out autoreleased.
 */
#include "engine/base/String.hpp"

namespace eng {

String* String::create(const std::string& text) {
    return eng::create<String>(text);
}

bool String::init(const std::string& text) {
    mText = text;
    return true;
}

} // namespace eng
