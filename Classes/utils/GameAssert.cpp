/*
 * Shows where an assertion was raised in a message box, then returns to the caller.
 */
#include "Classes/utils/GameAssert.hpp"

#include "engine/platform/MessageBox.hpp"

#include <cstdio>
#include <string>

void GameAssert::raise(const char* source, const char* function, int line) {
    const char* format = "%s function:%s line:%d";
    // This first pass only measures; a negative result leaves the text empty.
    const int length = std::snprintf(nullptr, 0, format, source, function, line);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, source, function, line);
    eng::MessageBox::showMessageBox(text, "Assert error");
}
