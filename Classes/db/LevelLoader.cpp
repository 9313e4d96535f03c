/*
 * Reads item documents through a SAX parser that calls back into the loader itself. Both parse
 * entry points go through `prepare` first, so the counter and the list start afresh; the parser
 * then reports each element to `startElement`, which appends to that list while the parse is still
 * running. Callers collect the result with `getItemList` afterwards.
 */
#include "Classes/db/LevelLoader.hpp"

#include "Classes/db/Item.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/NumberText.hpp"

#include <cstring>

LevelLoader* LevelLoader::create() {
    return eng::create<LevelLoader>();
}

bool LevelLoader::init() {
    return prepare();
}

bool LevelLoader::prepare() {
    mItemCounter = 0;
    mItemList = eng::Array::create();
    if (!mParser.init("UTF-8")) {
        return false;
    }
    mParser.setDelegator(this);
    return true;
}

bool LevelLoader::parseFile(const std::string& path) {
    if (!prepare()) {
        return false;
    }
    const std::string fullPath = eng::FileUtils::getInstance().fullPathForFilename(path);
    return mParser.parse(fullPath.c_str());
}

bool LevelLoader::parseText(eng::String* text) {
    // `prepare` runs before the null test, so a null text still replaces the previous parse's
    // items with an empty list.
    if (!prepare() || !text) {
        return false;
    }
    return mParser.parse(text->getCString(), text->getString().size());
}

std::string LevelLoader::valueForKey(const std::string& key,
                                     const std::map<std::string, std::string>* attributes) {
    if (!attributes) {
        return {};
    }
    const auto found = attributes->find(key);
    return found == attributes->end() ? std::string() : found->second;
}

eng::Array* LevelLoader::getItemList() {
    return mItemList;
}

void LevelLoader::setItemList(eng::Array* itemList) {
    mItemList = itemList;
}

void LevelLoader::startElement(void*, const char* name, const char** atts) {
    std::map<std::string, std::string> attributes;
    // `atts` alternates names and values and ends with a null name, hence the step of two: {"x",
    // "12", "y", "7", null} gives x=12 and y=7.
    for (const char** pair = atts; pair && pair[0]; pair += 2) {
        attributes[pair[0]] = pair[1] ? pair[1] : "";
    }
    if (std::strcmp(name, "item") != 0) {
        return;
    }
    Item* item = Item::create(mItemCounter);
    const double x = eng::doubleFromText(valueForKey("x", &attributes).c_str(), nullptr);
    const double y = eng::doubleFromText(valueForKey("y", &attributes).c_str(), nullptr);
    item->setPosition(eng::Point(static_cast<float>(x), static_cast<float>(y)));
    mItemList->addObject(item);
    // Counting after the append keeps id and list index equal: the third item gets id 2 at index
    // 2.
    ++mItemCounter;
}

void LevelLoader::endElement(void*, const char*) {
}

void LevelLoader::textHandler(void*, const char*, int) {
}
