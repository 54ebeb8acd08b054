// The settings store, kept as the flat TOML file settings.toml in the data folder.
#pragma once

#include "platform/data_folder.hpp"

namespace bingo::platform {

class StoredSettings : public Settings {
public:
    // A damaged file is reported, renamed to settings.toml.damaged and read as empty.
    StoredSettings(DataFolder& folder, Console& console);

private:
    void save() override;

    DataFolder& folder_;
};

}  // namespace bingo::platform
