/*
 * Maps small ids to stored keys and reads or writes the booleans under them in the user store. The
 * instance exists to own the id table; the static methods work through that table and hold no
 * values themselves, so each read goes to the store.
 */
#include "Classes/utils/SettingsManager.hpp"

#include "engine/base/Dictionary.hpp"
#include "engine/base/String.hpp"
#include "engine/platform/UserStore.hpp"

SettingsManager* SettingsManager::mSettingsManager = nullptr;
eng::Dictionary* SettingsManager::mSettings = nullptr;

namespace {

eng::UserStore& store() {
    return eng::UserStore::getInstance();
}

} // namespace

SettingsManager::SettingsManager() {
    mSettings = eng::Dictionary::create();
    mSettings->setObject(eng::String::create("sound"), 0);
    mSettings->setObject(eng::String::create("first.play"), 1);
    mSettings->retain();
    // The helpers use the static table, not the instance pointer, which is still null while the
    // constructor runs. The flush follows the loop so that new keys are written out together.
    for (long id : mSettings->allKeys()) {
        initPrefsById(static_cast<int>(id));
    }
    store().flush();
}

SettingsManager::~SettingsManager() {
    mSettings->release();
    // After this `keyById` gives null, so reads answer false and writes do nothing.
    mSettings = nullptr;
}

void SettingsManager::initialize() {
    if (!mSettingsManager) {
        mSettingsManager = new SettingsManager();
    }
}

void SettingsManager::shutdown() {
    delete mSettingsManager;
    mSettingsManager = nullptr;
}

eng::String* SettingsManager::keyById(int id) {
    return mSettings ? mSettings->objectForKey<eng::String>(id) : nullptr;
}

bool SettingsManager::isPresent(int id) {
    eng::String* key = keyById(id);
    // Read as text because a boolean read with a default cannot tell a stored false from an absent
    // key.
    return key && !store().getStringForKey(key->getString(), "").empty();
}

void SettingsManager::initPrefsById(int id) {
    eng::String* key = keyById(id);
    // A present key is left alone, so a sound setting the player turned off survives the next
    // start.
    if (key && !isPresent(id)) {
        store().setBoolForKey(key->getString(), true);
    }
}

bool SettingsManager::prefsById(int id) {
    eng::String* key = keyById(id);
    return key && store().getBoolForKey(key->getString(), false);
}

void SettingsManager::setPrefsById(int id, bool value) {
    // Also covers an unknown id, so the key used below is not null.
    if (!isPresent(id)) {
        return;
    }
    store().setBoolForKey(keyById(id)->getString(), value);
    store().flush();
}
