// The application's data folder on a disk whose power may be cut at any moment.
#pragma once

#include <filesystem>
#include <memory>

#include "stage/services.hpp"

namespace bingo::platform {

// Saves happen one after the other on a thread of their own, which the first of them starts. It must outlive their
// requests.
class DataFolder : public Files {
public:
    // The folder is made when something is first written.
    DataFolder(const std::filesystem::path& folder, Console& console);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    // Gives the save in hand up after the block that it is writing, and those waiting at once; their old files stay.
    ~DataFolder() override;

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, std::string_view bytes) override;
    std::unique_ptr<SaveRequest> save(const std::string& name, std::string bytes) override;
    void removeFolder(const std::string& name) override;
    // Reports the failures of saves that nobody asks about any more.
    void poll() override;

    std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }

private:
    class Saver;
    class Request;

    std::filesystem::path folder_;
    Console& console_;
    std::unique_ptr<Saver> saver_;
};

}  // namespace bingo::platform
