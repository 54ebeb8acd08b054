// The application's data folder on a disk whose power may be cut at any moment.
#pragma once

#include <filesystem>

#include "stage/services.hpp"

namespace bingo::platform {

class DataFolder : public Files {
public:
    // The folder is made when something is first written.
    DataFolder(const std::filesystem::path& folder, Console& console);

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, std::string_view bytes) override;
    void removeFolder(const std::string& name) override;

    std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
    Console& console_;
};

}  // namespace bingo::platform
