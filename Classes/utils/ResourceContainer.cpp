/*
 * Keeps one static dictionary from numeric id to `ResourceItem`, through which screens share image
 * names and sizes. `initialize` builds it through `init`, `addItem` fills it, `resourceById` reads
 * it and `shutdown` releases it. Adding and looking up check first that the dictionary exists.
 */
#include "Classes/utils/ResourceContainer.hpp"

#include "Classes/utils/ResourceItem.hpp"
#include "engine/base/Dictionary.hpp"
#include "engine/base/Precondition.hpp"

namespace {
constexpr const char* kNoRegistry = "no registry: call ResourceContainer::initialize first";
} // namespace

eng::Dictionary* ResourceContainer::mResources = nullptr;

void ResourceContainer::initialize() {
    if (!mResources) {
        init();
    }
}

// Called directly while a registry exists, it swaps in a fresh table and releases the old one, so
// entries obtained earlier must not be used afterwards unless retained.
void ResourceContainer::init() {
    eng::Dictionary* table = eng::Dictionary::create();
    table->retain();
    if (mResources) {
        mResources->release();
    }
    // Must precede the `addItem` calls, which store through this pointer.
    mResources = table;
    addItem(0, "main_menu_buttons.plist", eng::Size(149.0f, 50.0f));
    addItem(1, "main_menu_background.png");
    addItem(2, "point.plist");
    addItem(3, "sound.png", eng::Size(50.0f, 50.0f));
    addItem(5, "buttons.plist", eng::Size(75.0f, 30.0f));
    addItem(6, "menu_background.plist");
    addItem(7, "cancel.png", eng::Size(22.0f, 22.0f));
    addItem(8, "loading.png", eng::Size(150.0f, 60.0f));
}

void ResourceContainer::shutdown() {
    if (mResources) {
        mResources->release();
        // Null lets a second `shutdown` do nothing and a later `initialize` build the table anew.
        mResources = nullptr;
    }
}

void ResourceContainer::addItem(int id, const char* name, const eng::Size& size) {
    if (!ENG_PRECONDITION(mResources, kNoRegistry)) {
        return;
    }
    mResources->setObject(ResourceItem::create(name, size), id);
}

void ResourceContainer::addItem(int id, const char* name) {
    if (!ENG_PRECONDITION(mResources, kNoRegistry)) {
        return;
    }
    mResources->setObject(ResourceItem::create(name), id);
}

ResourceItem* ResourceContainer::resourceById(int id) {
    if (!ENG_PRECONDITION(mResources, kNoRegistry)) {
        return nullptr;
    }
    return mResources->objectForKey<ResourceItem>(id);
}
