// The art on disk. Each drawing is there at half, full and double size; the smallest that will do is the one read.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/draw/crew.hpp"
#include "platform/draw/texture.hpp"
#include "platform/picture_decoder.hpp"

namespace bingo::platform {

class ArtFolder {
public:
    explicit ArtFolder(std::filesystem::path assets) : assets_(std::move(assets)) {}

    // In layout units; zero for a drawing that is missing.
    PictureSize size(const std::string& name);
    // Has the texture, which is at most twice the drawing's size, filled by the next `deliver`.
    void order(const std::string& name, Texture& texture);
    // Reads what was ordered, several drawings at a time, and reports those that have proved unreadable.
    void deliver(Crew& crew, Console& console);

private:
    struct Order {
        std::string name;
        std::filesystem::path file;
        Texture* texture;
        bool failed = false;
    };

    std::filesystem::path assets_;
    std::unordered_map<std::string, PictureSize> sizes_;
    std::vector<Order> orders_;
    std::vector<std::string> unreadable_;
};

}  // namespace bingo::platform
