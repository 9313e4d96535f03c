#pragma once

#include <string>

namespace eng {
class Label;
}

/// TTF labels in the game's one font ("font/helveticaneueltstdbd.ttf" of the package)
/// showing captions of the strings file (`LocalizedString`). Main thread only.
class FontUtility {
  public:
    /// A label of the key's caption at `fontSize` points (already scaled by the caller),
    /// aligned left and top, anchor (0, 0); autoreleased, or null when the font cannot be
    /// used.
    static eng::Label* create(const std::string& key, float fontSize);
    /// Shows the key's caption with its first "%s" replaced by `argument`. The caption is
    /// never used as a printf format: every other "%" stays as it stands.
    static void update(eng::Label* label, const std::string& key, const std::string& argument);
};
