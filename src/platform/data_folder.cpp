#include "platform/data_folder.hpp"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/file_contents.hpp"

namespace bingo::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t compareBlock = std::size_t{64} * 1024;

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    int number() const { return number_; }

private:
    int number_;
};

// Block by block, so that a large video is not held in memory twice.
bool holds(const fs::path& path, std::string_view bytes) {
    std::error_code missing;
    if (fs::file_size(path, missing) != bytes.size()) return false;
    std::ifstream file(path, std::ios::binary);
    std::string block;
    for (; !bytes.empty(); bytes.remove_prefix(block.size())) {
        block.resize(std::min(bytes.size(), compareBlock));
        if (!file.read(block.data(), std::ssize(block)) || !bytes.starts_with(block)) return false;
    }
    return true;
}

void writeSynced(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        bytes.remove_prefix(checked(TEMP_FAILURE_RETRY(::write(file.number(), bytes.data(), bytes.size()))));
    }
    checked(fsync(file.number()));
}

void replace(const fs::path& target, std::string_view bytes) {
    fs::create_directories(target.parent_path());
    const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    // The draft always has the same name, so that the next write takes over what a killed one left behind. The lock
    // keeps a second program on the same folder from sharing it.
    flock(folder.number(), LOCK_EX);
    const fs::path draft = target.native() + ".part";
    try {
        writeSynced(draft, bytes);
        fs::rename(draft, target);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // Some file systems cannot sync a folder; the file is whole either way.
    fsync(folder.number());
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder, Console& console) : folder_(fs::absolute(folder)), console_(console) {}

bool DataFolder::exists(const std::string& name) const {
    std::error_code missing;
    return fs::is_regular_file(pathOf(name), missing);
}

std::optional<std::string> DataFolder::read(const std::string& name) const {
    return contentsOf(pathOf(name));
}

bool DataFolder::write(const std::string& name, std::string_view bytes) {
    const fs::path target = pathOf(name);
    try {
        if (!holds(target, bytes)) replace(target, bytes);
        return true;
    } catch (const std::system_error& error) {
        console_.failure(fmt::format("cannot write {}: {}", target.native(), error.code().message()));
        return false;
    }
}

void DataFolder::removeFolder(const std::string& name) {
    std::error_code error;
    fs::remove_all(pathOf(name), error);
    if (error) console_.failure(fmt::format("cannot remove {}: {}", pathOf(name).native(), error.message()));
}

}  // namespace bingo::platform
