#pragma once

#include "engine/base/Ref.hpp"

#include <string>

namespace eng {

/// A text as a reference-counted object, for engine containers.
class String : public Ref {
  public:
    static String* create(const std::string& text);
    bool init(const std::string& text);

    const std::string& getString() const { return mText; }
    const char* getCString() const { return mText.c_str(); }

  private:
    std::string mText;
};

} // namespace eng
