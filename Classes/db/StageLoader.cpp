/*
 * Builds a two-level list from a SAX parse: a stage element appends a `Stage`, and a level element
 * appends a `Level` to whichever stage came last. `parse` wraps this in a temporary loader that is
 * its own parser delegator, and hands out the list only if the whole parse succeeded.
 */
#include "Classes/db/StageLoader.hpp"

#include "Classes/db/Level.hpp"
#include "Classes/db/Stage.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/SAXParser.hpp"
#include "tools/packageformat/StageList.hpp"

#include <cstring>

eng::Array* StageLoader::parse() {
    StageLoader* loader = new StageLoader();
    // The list pointer has to be fetched before the release below, which gives up the only
    // reference this method holds on the loader.
    eng::Array* stages = loader->parseXMLFile() ? loader->getStageList() : nullptr;
    // the list is autoreleased, so it outlives the loader until the frame ends
    loader->release();
    return stages;
}

bool StageLoader::parseXMLFile() {
    mLevelCounter = 0;
    mStageList = eng::Array::create();
    eng::SAXParser parser;
    if (!parser.init("UTF-8")) {
        return false;
    }
    parser.setDelegator(this);
    const std::string fullPath = eng::FileUtils::getInstance().fullPathForFilename(kStageFile);
    return parser.parse(fullPath.c_str());
}

std::string StageLoader::valueForKey(const std::string& key,
                                     const std::map<std::string, std::string>* attributes) {
    if (!attributes) {
        return {};
    }
    const auto found = attributes->find(key);
    return found == attributes->end() ? std::string() : found->second;
}

eng::Array* StageLoader::getStageList() {
    return mStageList;
}

void StageLoader::setStageList(eng::Array* stageList) {
    mStageList = stageList;
}

void StageLoader::startElement(void*, const char* name, const char** atts) {
    std::map<std::string, std::string> attributes;
    for (const char** pair = atts; pair && pair[0]; pair += 2) {
        attributes[pair[0]] = pair[1] ? pair[1] : "";
    }
    if (std::strcmp(name, pf::kStageElement) == 0) {
        Stage* stage = Stage::create();
        mStageList->addObject(stage);
        // The count is taken after the append, so the first stage gets id 1.
        stage->setId(static_cast<std::uint32_t>(mStageList->count()));
    } else if (std::strcmp(name, pf::kLevelElement) == 0 && !mStageList->empty()) {
        // The counter is not reset at a new stage: with two stages of three levels each, the ids
        // are 0 to 2 and 3 to 5.
        Level* level = Level::create(mLevelCounter);
        level->setStart(pf::readItemIndex(valueForKey(pf::kStartAttribute, &attributes).c_str()));
        level->setEnd(pf::readItemIndex(valueForKey(pf::kEndAttribute, &attributes).c_str()));
        level->setLocation(valueForKey(pf::kLocationAttribute, &attributes));
        // The cast is unchecked and relies on `startElement` adding nothing but `Stage` objects to
        // this list.
        static_cast<Stage*>(mStageList->lastObject())->addLevel(level);
        ++mLevelCounter;
    }
}

void StageLoader::endElement(void*, const char*) {
}

void StageLoader::textHandler(void*, const char*, int) {
}
