/*
 * Moves bytes between memory and disk, either as plain files or as a single encrypted entry in a
 * zip archive. The plain writers share one path: text is turned into bytes and passed to
 * writeFile. For an archive, libzip is handed a callback that serves the caller's buffer and a
 * constant timestamp; it pulls the data only when zip_close runs, so the buffer must stay alive
 * until then. Reading archives back goes through arc::PasswordArchive and not through libzip calls
 * here. Write failures are thrown, whereas an entry that cannot be read gives an empty optional.
 */
#include "Output.hpp"

#include "tools/archive/PasswordArchive.hpp"

#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <zip.h>

namespace pkg {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
    // A bare file name has an empty parent path, which names no folder to create.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state and turns the write into a no-op, so
    // this one test covers both.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeTextFile(const fs::path& path, const std::string& text) {
    writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // The stream-buffer iterators copy raw characters without skipping whitespace; an empty file
    // gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

namespace {

// One fixed time for every entry. It is built from local calendar fields because zip stores
// local DOS time: the stored fields are then the same in every time zone.
time_t fixedEntryTime() {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so these fields mean noon on 1 January 2021.
    tm.tm_year = 2021 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    // Lets mktime decide whether daylight saving applies; a forced value could shift the stored
    // hour in some zones.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// A read-only source over a byte buffer whose stat carries the fixed time. libzip derives the
// encryption check byte from the time it learns here; setting the time afterwards on the entry
// would leave a check byte that no reader accepts.
struct BufferSource {
    // Borrowed from the caller, not owned: the vector has to outlive the zip_close call that reads
    // it.
    const std::vector<unsigned char>* bytes;
    zip_uint64_t offset = 0;
    time_t mtime;
    zip_error_t error;
};

// Answers libzip's requests on one BufferSource. The state lives on the heap because libzip
// decides when it is finished with it, and the FREE command deletes it.
zip_int64_t bufferSourceCallback(void* userdata, void* data, zip_uint64_t len,
                                 zip_source_cmd_t cmd) {
    auto* src = static_cast<BufferSource*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Rewinds, so a source that is opened again delivers the bytes from the start.
        src->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t left = src->bytes->size() - src->offset;
        // Hands out at most what is left, and 0 marks the end. With 10 bytes and len 8, successive
        // reads return 8, 2 and 0.
        const zip_uint64_t n = len < left ? len : left;
        if (n > 0) {
            std::memcpy(data, src->bytes->data() + src->offset, n);
        }
        src->offset += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = src->bytes->size();
        st->mtime = src->mtime;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&src->error, data, len);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&src->error);
        delete src;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Lists the commands handled here, ended by -1. Seeking is not among them, so libzip
        // treats this as a source to be read from front to back.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&src->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

std::string zipMessage(zip_t* archive) {
    return zip_error_strerror(zip_get_error(archive));
}

} // namespace

void writeEncryptedArchive(const fs::path& bnPath, const std::string& entryName,
                           const std::vector<unsigned char>& bytes, const std::string& password) {
    if (bnPath.has_parent_path()) {
        fs::create_directories(bnPath.parent_path());
    }
    int errorCode = 0;
    // ZIP_TRUNCATE ignores the contents of an existing archive, so the result holds just the entry
    // added below.
    zip_t* archive = zip_open(bnPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot create archive " + bnPath.string() + ": " + reason);
    }
    auto fail = [&](const std::string& what) {
        // The message is built before zip_discard, because the error text is read from the archive
        // that call frees.
        const std::string message = what + " " + bnPath.string() + ": " + zipMessage(archive);
        zip_discard(archive);
        throw std::runtime_error(message);
    };
    auto* state = new BufferSource{&bytes, 0, fixedEntryTime(), {}};
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(archive, bufferSourceCallback, state);
    // No source exists yet to send the FREE command, so the state is deleted by hand.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
        fail("cannot make the source of");
    }
    const zip_int64_t index = zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
    // zip_file_add takes ownership of the source only on success. After a failure it is freed
    // here, which deletes the state through the callback; in the later failures zip_discard does
    // that.
    if (index < 0) {
        zip_source_free(source);
        fail("cannot add the entry to");
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9) != 0) {
        fail("cannot set compression in");
    }
    if (zip_file_set_encryption(archive, entry, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0) {
        fail("cannot set encryption in");
    }
    // A failed zip_close leaves the archive open, so fail() can still read its error and discard
    // it.
    if (zip_close(archive) != 0) {
        fail("cannot write");
    }
}

std::optional<std::vector<unsigned char>> readEncryptedArchive(const fs::path& bnPath,
                                                               const std::string& entryName,
                                                               const std::string& password) {
    const arc::EntryData entry = arc::PasswordArchive(bnPath.string()).read(entryName, password);
    // Every failure becomes the same empty result; the caller does not learn the cause.
    if (!entry.ok()) {
        return std::nullopt;
    }
    return entry.toVector();
}

std::vector<std::string> archiveEntryNames(const fs::path& bnPath) {
    return arc::PasswordArchive(bnPath.string()).entryNames();
}

} // namespace pkg
