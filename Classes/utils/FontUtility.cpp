#include "Classes/utils/FontUtility.hpp"

#include "Classes/utils/LocalizedString.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Label.hpp"

namespace {

constexpr char kFontFile[] = "font/helveticaneueltstdbd.ttf";

} // namespace

eng::Label* FontUtility::create(const std::string& key, float fontSize) {
    eng::Label* label =
        eng::Label::create(LocalizedString(key),
                           eng::FileUtils::getInstance().fullPathForFilename(kFontFile), fontSize);
    if (label) {
        label->setAnchorPoint(eng::Point(0, 0));
    }
    return label;
}

void FontUtility::update(eng::Label* label, const std::string& key, const std::string& argument) {
    // the caption comes from a file: handed to a printf-style function, a "%n" or a stray
    // "%d" in it would read or write memory that is not there
    std::string text = LocalizedString(key);
    const std::size_t slot = text.find("%s");
    if (slot != std::string::npos) {
        text.replace(slot, 2, argument);
    }
    label->setString(text);
}
