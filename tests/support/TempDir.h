// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <cstdlib>

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gammatune-XXXXXX").string();
        // mkdtemp creates the directory and writes its unique name over the six X's in place, so
        // the pattern must be writable and holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // Errors are ignored because an exception leaving a destructor would end the test program.
        // The owner's permissions come back first: a test may have made the directory read-only,
        // and then its entries could not be removed.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // Each object removes its directory when it ends, so a copy would delete the files under the
    // other.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::string &path, const std::string &content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline std::string readFile(const std::string &path) {
    // A file that cannot be opened reads as an empty string, without an exception.
    // StandInXgamma::calls() relies on this before the first set command has created its file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The names in the folder; the lock a save leaves beside the configuration is left out unless
// asked for.
inline std::set<std::string> namesIn(const std::filesystem::path &folder, bool withLock = false) {
    std::set<std::string> found;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        found.insert(entry.path().filename().string());
    if (!withLock)
        found.erase(".gammatune-save.lock");
    return found;
}
