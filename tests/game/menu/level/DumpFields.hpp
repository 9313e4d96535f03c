#pragma once

#include "engine/scene/Node.hpp"
#include "engine/scene/PropertyWriter.hpp"

#include <map>
#include <string>

/// Collects what a node tells a scene dump about itself (`Node::describe`), as text by key.
class DumpFields : public eng::PropertyWriter {
  public:
    /// The fields `node` writes about itself.
    static std::map<std::string, std::string> of(const eng::Node& node) {
        DumpFields writer;
        node.describe(writer);
        return writer.fields;
    }

    void writeBool(const std::string& key, bool value) override {
        fields[key] = value ? "true" : "false";
    }
    void writeInt(const std::string& key, long long value) override {
        fields[key] = std::to_string(value);
    }
    void writeFloat(const std::string& key, double value) override {
        fields[key] = std::to_string(value);
    }
    void writeString(const std::string& key, const std::string& value) override {
        fields[key] = value;
    }

    std::map<std::string, std::string> fields;
};
