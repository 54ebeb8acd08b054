// Keeps the textures that are on the screen, and a bounded number of those that were.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/draw/texture.hpp"

namespace bingo::platform {

class TextureCache {
public:
    // `make` runs only if there is none under that key. The texture lives at least until the next frame has ended.
    template <class Make>
    Texture& get(std::uint64_t key, const Make& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            auto texture = std::make_unique<Texture>(make());
            bytes_ += texture->bytes();
            found = entries_.emplace(key, Entry{std::move(texture)}).first;
        }
        if (std::exchange(found->second.lastFrame, frame_) != frame_) bytesInUse_ += found->second.texture->bytes();
        return *found->second.texture;
    }

    // Drops what this frame did not use, oldest first, until at most `spareBytes` of that remain.
    void endFrame(std::size_t spareBytes);

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastFrame = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::size_t bytesInUse_ = 0;
};

}  // namespace bingo::platform
