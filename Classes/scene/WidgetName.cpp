/*
 * Builds a button's script name from the file name of its image strip.
 */
#include "Classes/scene/WidgetName.hpp"

#include <cctype>
#include <sstream>

std::string WidgetName::forStrip(const std::string& stripName) {
    // Without a dot, `rfind` gives `npos` and `substr` keeps the whole name.
    std::istringstream words(stripName.substr(0, stripName.rfind('.')));
    std::string name;
    for (std::string word; std::getline(words, word, '_');) {
        if (word.empty() || word == "btn" || word == "button") {
            continue;
        }
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        name += word;
    }
    return name + "Button";
}
