#pragma once

#include <string>

namespace eng {

/// Receives the properties a node adds about itself to a scene dump (see
/// `Node::describe`). The dump writer implements it; nodes only call it, so the engine's
/// node headers need no JSON library. A key written twice keeps the last value.
class PropertyWriter {
  public:
    virtual ~PropertyWriter() = default;

    virtual void writeBool(const std::string& key, bool value) = 0;
    virtual void writeInt(const std::string& key, long long value) = 0;
    virtual void writeFloat(const std::string& key, double value) = 0;
    virtual void writeString(const std::string& key, const std::string& value) = 0;
};

} // namespace eng
