// A folder of a test's own, gone when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bingo::host {

// Empty for a file that is not there.
inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // Reads to the end without asking for the size, which matters for files under /proc, as they
    // report a size of 0.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "bingo-XXXXXX";
        // mkdtemp replaces the X's inside `name` itself, so the final path is known only after the
        // call.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // A copy would delete the same folder a second time, perhaps while the other was still using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // With an error code it reports failure without throwing, since an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::string read(const std::string& name) const { return contentsOf(path_ / name); }
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace bingo::host
