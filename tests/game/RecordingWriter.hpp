#pragma once

#include "engine/scene/PropertyWriter.hpp"

#include <map>
#include <string>

/// Collects what a node tells a scene dump about itself, every value as text.
class RecordingWriter : public eng::PropertyWriter {
  public:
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
