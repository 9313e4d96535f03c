#pragma once

#include "engine/scene/Node.hpp"
#include "tests/game/RecordingWriter.hpp"

#include <map>
#include <string>

/// What a node tells a scene dump about itself (`Node::describe`), as text by key.
class DumpFields : public RecordingWriter {
  public:
    /// The fields `node` writes about itself.
    static std::map<std::string, std::string> of(const eng::Node& node) {
        DumpFields writer;
        node.describe(writer);
        return writer.fields;
    }
};
