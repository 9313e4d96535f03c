/*
 * Keeps string values by key in memory and moves them to and from one length-prefixed text file.
 * The accessors go through `ensureLoaded`, which reads the file once and fills `mValues`; setters
 * change only that map, and `flush` turns it back into text and swaps the file on disk.
 * `serialise` and `deserialise` must stay exact mirrors, because the reader gives up the whole
 * file at the first byte that does not fit.
 */
#include "engine/platform/UserStore.hpp"

#include "engine/platform/AppIdentity.hpp"
#include "engine/platform/FileUtils.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace eng {

namespace {

const char* const kFooter = "end\n";

/// The first line names the application, so that one application never reads another's store.
std::string header() {
    return AppIdentity::get().name + " user store 1\n";
}

// The lengths come before the bytes, so nothing needs escaping: key "hi" with a value of 'a',
// newline, 'b' becomes "2 3", a newline, the five bytes, and a closing newline. The map is ordered
// by key, so equal contents give identical files.
std::string serialise(const std::map<std::string, std::string>& values) {
    std::string out = header();
    for (const auto& [key, value] : values) {
        out += std::to_string(key.size()) + " " + std::to_string(value.size()) + "\n";
        out += key;
        out += value;
        out += '\n';
    }
    out += kFooter;
    return out;
}

/// Reads a decimal count ending at the delimiter; advances past the delimiter.
std::optional<size_t> readCount(const std::string& text, size_t& pos, char delimiter) {
    size_t value = 0;
    const size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        const size_t digit = static_cast<size_t>(text[pos] - '0');
        // Tested before multiplying, so the count can neither overflow nor exceed the text's size.
        // With 100 bytes of text, 9 followed by 5 passes (9 > 95 / 10 is false) and gives 95,
        // while 10 followed by 1 is refused (10 > 99 / 10).
        if (value > (text.size() - digit) / 10) {
            return std::nullopt; // larger than the file can hold
        }
        value = value * 10 + digit;
        ++pos;
    }
    // At least one digit is required, and the delimiter must follow at once; an empty count or a
    // cut-off text fails here.
    if (pos == start || pos >= text.size() || text[pos] != delimiter) {
        return std::nullopt;
    }
    ++pos;
    return value;
}

std::optional<std::map<std::string, std::string>> deserialise(const std::string& text) {
    const std::string expected = header();
    const std::string footer = kFooter;
    if (text.compare(0, expected.size(), expected) != 0) {
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    size_t pos = expected.size();
    // Compares the whole remainder, so the footer counts only as the very last bytes. A truncated
    // text never matches it and ends in a failed read below. An entry cannot be mistaken for the
    // footer, since it starts with a digit.
    while (text.compare(pos, std::string::npos, footer) != 0) {
        const auto keySize = readCount(text, pos, ' ');
        if (!keySize) {
            return std::nullopt;
        }
        const auto valueSize = readCount(text, pos, '\n');
        // The size check must come first: it proves that the index in the second test lies inside
        // the text. The 1 is the newline that closes the entry.
        if (!valueSize || text.size() - pos < *keySize + *valueSize + 1 ||
            text[pos + *keySize + *valueSize] != '\n') {
            return std::nullopt;
        }
        std::string key = text.substr(pos, *keySize);
        std::string value = text.substr(pos + *keySize, *valueSize);
        pos += *keySize + *valueSize + 1;
        // `emplace` refuses a key that is already there, so a file with a duplicate key is
        // rejected as a whole.
        if (!values.emplace(std::move(key), std::move(value)).second) {
            return std::nullopt;
        }
    }
    return values;
}

// `write` may accept fewer bytes than asked or be interrupted by a signal, so this goes on from
// `done` until everything is handed over.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Gives the directory to sync after a rename: "/a/b.txt" yields "/a", "/b.txt" yields "/", and a
// bare "b.txt" yields ".".
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

UserStore& UserStore::getInstance() {
    static UserStore instance;
    return instance;
}

bool UserStore::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    const auto found = mValues.find(key);
    if (found == mValues.end()) {
        return defaultValue;
    }
    if (found->second == "true") {
        return true;
    }
    // Text other than "true" or "false", such as "1", counts as not a boolean and gives the
    // default.
    return found->second == "false" ? false : defaultValue;
}

void UserStore::setBoolForKey(const std::string& key, bool value) {
    ensureLoaded();
    mValues[key] = value ? "true" : "false";
}

std::string UserStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    const auto found = mValues.find(key);
    return found != mValues.end() ? found->second : defaultValue;
}

void UserStore::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    mValues[key] = value;
}

bool UserStore::flush() {
    // Without this, a flush before the first read would replace the stored values with an empty
    // map.
    ensureLoaded();
    const std::string tempPath = mFilePath + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete content.
    const bool written = writeAll(fd, serialise(mValues)) && ::fsync(fd) == 0;
    // The order of the tests matters: the descriptor is closed in every case, and the rename
    // happens only after both the write and the close succeeded.
    if (::close(fd) != 0 || !written || std::rename(tempPath.c_str(), mFilePath.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // the rename itself is durable only once the directory entry is on disk
    const int dir = ::open(directoryOf(mFilePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place by now, so false from here on means only that the rename is
    // not confirmed as durable.
    if (dir < 0) {
        return false;
    }
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

void UserStore::setFilePath(const std::string& path) {
    mFilePath = path;
    mLoaded = false;
    ensureLoaded();
}

const std::string& UserStore::getFilePath() {
    ensureLoaded();
    return mFilePath;
}

void UserStore::ensureLoaded() {
    if (mLoaded) {
        return;
    }
    // An empty path, including one given to `setFilePath`, selects the default. The name is
    // appended without a separator.
    if (mFilePath.empty()) {
        mFilePath = FileUtils::getInstance().getWritablePath() + "user-store.txt";
    }
    const auto data = FileUtils::getInstance().getFileData(mFilePath);
    std::optional<std::map<std::string, std::string>> values;
    if (data) {
        values = deserialise(std::string(data->begin(), data->end()));
    }
    mValues = values ? std::move(*values) : std::map<std::string, std::string>();
    // Set even when the file was missing or rejected, so reading is not retried; the next `flush`
    // then writes what is in memory.
    mLoaded = true;
}

} // namespace eng
