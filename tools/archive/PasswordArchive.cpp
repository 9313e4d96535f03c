/*
 * Wraps libzip to read entries of a zip archive from a file or from memory, reporting each failure
 * as an error kind instead of throwing one. Both ways of reading go through one private open step,
 * which locates the entry, checks its declared size and encryption, and then opens it with the
 * password. The full read goes on to fill a buffer of the declared size and probes for the end.
 * The archive handle is null when opening failed, and the methods accept that state.
 */
#include "tools/archive/PasswordArchive.hpp"

#include <zip.h>

namespace arc {

const char* describe(ReadError error) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // kind; the return after the switch covers values outside the enum.
    switch (error) {
    case ReadError::None:
        return "read whole";
    case ReadError::NoArchive:
        return "no readable archive";
    case ReadError::NoEntry:
        return "no such entry";
    case ReadError::TooLarge:
        return "declared size too large";
    case ReadError::WrongPassword:
        return "wrong password";
    case ReadError::UnsupportedEncryption:
        return "encryption method not supported";
    case ReadError::OpenFailed:
        return "entry cannot be opened";
    case ReadError::ReadFailed:
        return "damaged entry data";
    case ReadError::Short:
        return "data shorter than declared";
    case ReadError::Longer:
        return "data longer than declared";
    }
    return "unknown error";
}

std::vector<unsigned char> EntryData::toVector() const {
    // Copies the bytes actually read, not the declared size, so after a failed read the result
    // holds just the filled part and no uninitialised memory.
    return bytes ? std::vector<unsigned char>(bytes.get(), bytes.get() + size)
                 : std::vector<unsigned char>();
}

PasswordArchive::PasswordArchive(const std::string& path) {
    int error = 0;
    // The error code is not kept; a failed open shows as a null handle.
    mArchive = zip_open(path.c_str(), ZIP_RDONLY, &error);
}

PasswordArchive::PasswordArchive(const unsigned char* data, std::size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (source) {
        mArchive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!mArchive) {
            // The archive takes over the source only when opening succeeds; after a failure it
            // still belongs to this code and would leak without this call.
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
}

PasswordArchive::~PasswordArchive() {
    if (mArchive) {
        // Discarding closes the archive without writing anything back, which suits a read-only
        // handle and cannot fail.
        zip_discard(mArchive);
    }
}

PasswordArchive::PasswordArchive(PasswordArchive&& other) noexcept : mArchive(other.mArchive) {
    other.mArchive = nullptr;
}

PasswordArchive& PasswordArchive::operator=(PasswordArchive&& other) noexcept {
    // Without this test, moving an object onto itself would discard the archive and then keep the
    // dangling handle.
    if (this != &other) {
        if (mArchive) {
            zip_discard(mArchive);
        }
        mArchive = other.mArchive;
        other.mArchive = nullptr;
    }
    return *this;
}

std::vector<std::string> PasswordArchive::entryNames() const {
    std::vector<std::string> names;
    const zip_int64_t count = mArchive ? zip_get_num_entries(mArchive, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(mArchive, static_cast<zip_uint64_t>(i), 0);
        // An entry whose name cannot be read gives an empty string, so positions in the result
        // still equal the archive's indices.
        names.emplace_back(name ? name : "");
    }
    return names;
}

void PasswordArchive::FileCloser::operator()(zip_file* file) const {
    zip_fclose(file);
}

PasswordArchive::OpenedEntry PasswordArchive::open(const std::string& entryName,
                                                   const std::string& password,
                                                   EntryData& entry) const {
    // Before each check the error is set to the reason that check would fail for, so every early
    // return already carries the right one. Reordering the checks means moving these assignments
    // too.
    entry.error = ReadError::NoArchive;
    if (!mArchive) {
        return nullptr;
    }
    entry.error = ReadError::NoEntry;
    const zip_int64_t index = zip_name_locate(mArchive, entryName.c_str(), 0);
    zip_stat_t info;
    zip_stat_init(&info);
    if (index < 0 || zip_stat_index(mArchive, static_cast<zip_uint64_t>(index), 0, &info) != 0) {
        return nullptr;
    }
    entry.error = ReadError::TooLarge;
    // The limit comes before any allocation and before the size is narrowed to size_t. Exactly 64
    // MiB, 67108864 bytes, still passes.
    if (!(info.valid & ZIP_STAT_SIZE) || info.size > kMaxEntrySize) {
        return nullptr;
    }
    entry.declaredSize = info.size;
    // libzip 1.7.3 leaks about 535 bytes on each failed open of an entry whose encryption it
    // does not support, so such an entry is refused from its stat without opening it
    entry.error = ReadError::UnsupportedEncryption;
    if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE &&
        info.encryption_method != ZIP_EM_TRAD_PKWARE) {
        return nullptr;
    }
    OpenedEntry file(
        zip_fopen_index_encrypted(mArchive, static_cast<zip_uint64_t>(index), 0, password.c_str()));
    if (!file) {
        // Libzip keeps the last error on the archive, so it is fetched before another call can
        // replace it. A missing password counts as a wrong one.
        const int code = zip_error_code_zip(zip_get_error(mArchive));
        entry.error = code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD
                          ? ReadError::WrongPassword
                          : ReadError::OpenFailed;
        return nullptr;
    }
    entry.error = ReadError::None;
    return file;
}

ReadError PasswordArchive::opens(const std::string& entryName, const std::string& password) const {
    EntryData entry;
    // The returned handle is a temporary, so the entry is closed again at the end of this
    // statement; the outcome stays in the error field.
    open(entryName, password, entry);
    return entry.error;
}

EntryData PasswordArchive::read(const std::string& entryName, const std::string& password) const {
    EntryData entry;
    const OpenedEntry file = open(entryName, password, entry);
    if (!file) {
        return entry;
    }
    const auto declared = static_cast<std::size_t>(entry.declaredSize);
    // An entry of declared size 0 still gets one byte, so the pointer refers to real storage
    // whenever the entry opened.
    entry.bytes.reset(new unsigned char[declared > 0 ? declared : 1]);
    entry.error = ReadError::None;
    // One call may return fewer bytes than asked for, so reading continues at the current size.
    // With 100 declared, reads of 60 and 40 finish the loop, while 60 and then 0 is Short.
    while (entry.size < declared) {
        const zip_int64_t n =
            zip_fread(file.get(), entry.bytes.get() + entry.size, declared - entry.size);
        if (n <= 0) {
            entry.error = n < 0 ? ReadError::ReadFailed : ReadError::Short;
            return entry;
        }
        entry.size += static_cast<std::size_t>(n);
    }
    unsigned char probe = 0;
    // A result of 0 means that the end was reached and its checks passed, 1 means that data goes
    // on past the declared size, and a negative value means that the read or the final check
    // failed.
    const zip_int64_t beyond = zip_fread(file.get(), &probe, 1);
    if (beyond != 0) {
        entry.error = beyond < 0 ? ReadError::ReadFailed : ReadError::Longer;
    }
    return entry;
}

} // namespace arc
