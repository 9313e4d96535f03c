/*
 * Holds the menu captions as one fixed text that the package builder writes unchanged.
 */
#include "LocalizedStrings.hpp"

namespace pkg {

std::string localizableStringsText() {
    return "/* Captions of the overlay menus */\n"
           "\"menu.complete\" = \"Level complete!\";\n"
           "\"menu.paused\" = \"Paused\";\n";
}

} // namespace pkg
