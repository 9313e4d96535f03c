#pragma once

#include "engine/base/Array.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/SAXDelegator.hpp"
#include "tools/packageformat/StageList.hpp"

#include <cstdint>
#include <map>
#include <string>

/// Reads the stage list, "levels/stages.xml" of the application package, into `Stage`
/// records holding their `Level` records.
///
/// Format: every element named exactly "stage" starts a stage (its attributes are not
/// read); every element named exactly "level" belongs to the last stage started before it in
/// document order, whatever the nesting, and carries `location`, `start` and `end`. A level
/// before the first stage is skipped without using up an id. Stages get ids from 1, levels
/// ids from 0 over the whole file (the key of their progress rows). The root element and any
/// other element or attribute are ignored. The format's names and the reading of `start` and
/// `end` come from the package-format library (tools/packageformat/StageList.hpp), which the
/// packager reads the same file with.
///
/// The loader lives only while `parse` runs; it keeps its list retained while it lives.
/// Main thread only.
class StageLoader : public eng::Ref, public eng::SAXDelegator {
  public:
    /// The package-relative path of the stage list.
    static constexpr const char* kStageFile = pf::kStageListPath;

    /// Reads the stage list: an autoreleased array of `Stage`, or null when the file is
    /// missing, unreadable or not well-formed (the stages read before an error are dropped).
    /// A caller that keeps the list past the current frame retains it.
    static eng::Array* parse();

    /// Restarts the counter and the list, then parses the stage list; the parser's result.
    bool parseXMLFile();
    /// The value under `key` in `attributes`; empty when the map is null or lacks the key.
    std::string valueForKey(const std::string& key,
                            const std::map<std::string, std::string>* attributes);

    /// The stages read so far, in file order.
    virtual eng::Array* getStageList();
    /// Replaces the list; the loader retains the new one.
    virtual void setStageList(eng::Array* stageList);
    /// Starts a stage for "stage" and appends a level to the last stage for "level".
    void startElement(void* ctx, const char* name, const char** atts) override;
    /// Ignored.
    void endElement(void* ctx, const char* name) override;
    /// Ignored.
    void textHandler(void* ctx, const char* s, int len) override;

  private:
    std::uint32_t mLevelCounter = 0;
    eng::RefPtr<eng::Array> mStageList;
};
