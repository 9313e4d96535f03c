/*
 * Answers caption lookups from a process-wide table that fills itself on demand. A lookup that
 * finds the table empty loads the strings file, cuts it at line feeds and hands each piece to
 * `parseLine`, which either rejects it or yields a trimmed, unquoted key and value. The same pass
 * stores the entries and picks out the requested one, so no second search is needed.
 */
#include "Classes/utils/LocalizedString.hpp"

#include "engine/platform/FileUtils.hpp"

#include <optional>
#include <vector>

namespace {

constexpr char kStringsFile[] = "en.lproj/Localizable.strings";

std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    // For two blanks, "ab" and one blank, first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2
    // characters are kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string trimLeading(const std::string& text, char c) {
    const std::size_t first = text.find_first_not_of(c);
    return first == std::string::npos ? "" : text.substr(first);
}

std::string trimTrailing(const std::string& text, char c) {
    const std::size_t last = text.find_last_not_of(c);
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// Only a backslash directly before "n" is replaced; another backslash, also one that ends the
// text, is copied as it stands.
std::string expandLineFeeds(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Entry {
    std::string key;
    std::string value;
};

std::optional<Entry> parseLine(const std::string& line) {
    if (line.find("/*") != std::string::npos || line.find("*/") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t p = line.find('=');
    if (p == std::string::npos) {
        return std::nullopt;
    }
    // the character before "=" is dropped unseen: the format puts a space there
    std::string key = p == 0 ? line : line.substr(0, p - 1);
    // Only the first "=" separates, so a caption may itself contain "=".
    std::string value = line.substr(p + 1);
    key = trimTrailing(trimLeading(trimBlanks(key), '"'), '"');
    // The order matters: in "Play"; the semicolon stands outside the closing quote, so it has to
    // go before the quote becomes the last character and can be trimmed.
    value = trimTrailing(trimTrailing(trimLeading(trimBlanks(value), '"'), ';'), '"');
    return Entry{key, expandLineFeeds(value)};
}

} // namespace

std::map<std::string, std::string>& localizedStringTable() {
    static std::map<std::string, std::string> table;
    return table;
}

std::string LocalizedString(const std::string& key) {
    std::map<std::string, std::string>& table = localizedStringTable();
    if (!table.empty()) {
        const auto found = table.find(key);
        return found == table.end() ? "" : found->second;
    }
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::optional<std::vector<unsigned char>> bytes =
        files.getFileData(files.fullPathForFilename(kStringsFile));
    if (!bytes) {
        return "";
    }
    const std::string text(bytes->begin(), bytes->end());
    std::string remembered;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed ends at the end of the text; start then becomes size +
        // 1, which ends the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        if (const std::optional<Entry> entry = parseLine(text.substr(start, end - start))) {
            if (entry->key == key) {
                remembered = entry->value;
            }
            table.emplace(entry->key, entry->value);
        }
        start = end + 1;
    }
    return remembered;
}
