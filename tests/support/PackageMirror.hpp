#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

/// Links every top-level entry of the package folder `from` into `into`, but those named in
/// `leftOut`: a package copy that lacks a file costs a few links, not a copy of the pictures.
inline void linkPackageEntries(const std::filesystem::path& from, const std::filesystem::path& into,
                               const std::vector<std::string>& leftOut) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) {
            std::filesystem::create_symlink(entry.path(), into / name);
        }
    }
}
