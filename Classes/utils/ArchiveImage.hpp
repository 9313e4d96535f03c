#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/media/Image.hpp"

#include <string>
#include <vector>

/// The image stored as one entry of a password archive of the package (a ".bn" file), read
/// the way every archive picture of the game is read, up to the decoded image: the caller
/// makes the texture. No GL is needed.
///
/// The road: the archive file is copied to "temp.bn" in the engine's writable directory, and
/// the copy's bytes, the ones just written, are parsed from memory; when that copy cannot be
/// written (no such folder, a read-only one, a full disk) the picture shows all the same.
/// The entry is read whole with the package's password (`PackageConfig`); a failed read, or
/// one ending short of the declared size, raises the game's assertion; bytes beyond the
/// declared size are not read. The decoder is chosen from a lower-cased copy of the entry
/// name: PNG when it contains ".png", else JPEG when it contains ".jpg" or ".jpeg", else
/// detected from the data.
///
/// Main thread only: "temp.bn" is one fixed name, so two reads must not overlap.
class ArchiveImage {
  public:
    /// The temporary file's name in the writable directory.
    static constexpr const char* kTempName = "temp.bn";

    /// The full path of the temporary file.
    static std::string tempPath();
    /// The image of entry `entryName` (exact, case-sensitive) of archive `archivePath`
    /// (package-relative), owned by the caller rather than autoreleased: a caller done with it
    /// once its texture is made lets its pixels go at once (a screen reads dozens of pictures
    /// in one frame, and their buffers would otherwise all wait for the frame's end). Null
    /// when the archive is missing or empty, the entry is missing or does not read whole, or
    /// the image does not decode. A "temp.bn" written is left in place: the caller removes it
    /// once the image is used.
    static eng::RefPtr<eng::Image> read(const char* archivePath, const char* entryName);
    /// The same image read again for a texture's reload, with "temp.bn" removed; null as
    /// above.
    static eng::RefPtr<eng::Image> reread(const char* archivePath, const char* entryName);
    /// The image of entry `entryName` of the archive held in `archive`, autoreleased; null as
    /// above (and for a null entry name).
    static eng::Image* decode(const std::vector<unsigned char>& archive, const char* entryName);
};
