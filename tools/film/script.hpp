// The film tool's scripts: what the viewer does, and when a picture is taken.
#pragma once

#include <filesystem>
#include <string>

#include "platform/snapshot.hpp"
#include "rig/rig.hpp"

namespace bingo::film {

extern const char* const scriptHelp;

class Director {
public:
    Director(rig::Rig& rig, platform::Snapshot& camera, std::filesystem::path folder)
        : rig_(rig), camera_(camera), folder_(std::move(folder)) {}

    // Throws for a step that it does not know, or that waits in vain.
    void perform(const std::string& step);

private:
    void shoot(const std::string& name);
    void film(int pictures, double interval);

    rig::Rig& rig_;
    platform::Snapshot& camera_;
    std::filesystem::path folder_;
    int pictures_ = 0;
};

}  // namespace bingo::film
