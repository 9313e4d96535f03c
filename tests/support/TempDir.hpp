#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh directory under the system temp folder, removed with everything in it at the end
/// of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ho-test-XXXXXX");
        mPath = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(mPath); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory with a trailing slash.
    std::string path() const { return mPath + "/"; }
    /// The full path of `name` inside the directory.
    std::string file(const std::string& name) const { return path() + name; }
    /// Writes a file under the directory; returns its full path.
    std::string write(const std::string& name, const std::string& content) const {
        const std::string full = path() + name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }

  private:
    std::string mPath;
};
