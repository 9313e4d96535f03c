#pragma once

#include "engine/base/Array.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/String.hpp"
#include "engine/platform/SAXDelegator.hpp"
#include "engine/platform/SAXParser.hpp"

#include <cstdint>
#include <map>
#include <string>

/// Reads an item-position document into a list of `Item` records.
///
/// The document is a `location` root holding empty `item` elements with `x` and `y`
/// attributes. Every element named exactly "item", at any depth, becomes an item whose id is
/// its index among the document's items; a missing `x` or `y` reads as 0. Other elements,
/// attributes and text are ignored. The format's names and the reading of a coordinate come
/// from the package-format library (tools/packageformat/ItemDocument.hpp), which the packager
/// reads the same documents with.
///
/// The loader does not retain its item list: each parse makes a new autoreleased array, which
/// lives until the autorelease pool drains unless the caller retains it. Main thread only.
class LevelLoader : public eng::Ref, public eng::SAXDelegator {
  public:
    /// A new autoreleased loader with an empty list, or null when the parser cannot be set up.
    static LevelLoader* create();
    /// Restarts the ids and the list and sets the parser up; false when it cannot be.
    bool init();

    /// Parses the file at `path` inside the application package. True when the whole
    /// document was read; after an error the items read before it stay in the list.
    bool parseFile(const std::string& path);
    /// Parses a document held in an engine string (its bytes). Same result as `parseFile`;
    /// a null string reads nothing and gives false with an empty list.
    bool parseText(eng::String* text);
    /// The value under `key` in `attributes`; empty when the map is null or lacks the key.
    std::string valueForKey(const std::string& key,
                            const std::map<std::string, std::string>* attributes);

    /// The items of the last parse, in document order (not retained by the loader).
    virtual eng::Array* getItemList();
    /// Replaces the list pointer; the loader does not retain it.
    virtual void setItemList(eng::Array* itemList);
    /// Appends an `Item` for every element named "item".
    void startElement(void* ctx, const char* name, const char** atts) override;
    /// Ignored.
    void endElement(void* ctx, const char* name) override;
    /// Ignored.
    void textHandler(void* ctx, const char* s, int len) override;

  private:
    /// The preparation every parse shares: ids from 0, a new empty list, the parser ready.
    bool prepare();

    std::uint32_t mItemCounter = 0;
    eng::SAXParser mParser;
    eng::Array* mItemList = nullptr;
};
