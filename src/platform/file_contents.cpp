#include "platform/file_contents.hpp"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bingo::platform {
namespace {

struct Opened {
    explicit Opened(int opened) : number(opened) {}
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() {
        if (number >= 0) close(number);
    }

    int number;
};

}  // namespace

std::optional<std::string> contentsOf(const std::filesystem::path& file, std::size_t most) {
    const Opened opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // The size is that of the file opened, so that one renamed into its place meanwhile cannot cut the reading short.
    struct stat status {};
    if (opened.number < 0 || fstat(opened.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), most), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(opened.number, bytes.data() + done, bytes.size() - done));
        if (count <= 0) return std::nullopt;
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

}  // namespace bingo::platform
