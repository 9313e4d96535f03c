#include "Classes/db/LevelDataContainer.hpp"

#include "tools/packageformat/LevelDocuments.hpp"

eng::Array* LevelDataContainer::mLevelData = nullptr;

eng::String* LevelDataContainer::getLevelDataById(unsigned int id) {
    if (!mLevelData) {
        // held by this static pointer for the life of the process, never released
        mLevelData = eng::Array::create();
        mLevelData->retain();
        for (const char* document : kLevelDocuments) {
            mLevelData->addObject(eng::String::create(document));
        }
    }
    if (id >= mLevelData->count()) {
        return nullptr;
    }
    return mLevelData->at<eng::String>(id);
}
