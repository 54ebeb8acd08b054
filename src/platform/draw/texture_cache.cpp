#include "platform/draw/texture_cache.hpp"

namespace bingo::platform {

void TextureCache::endFrame(std::size_t spareBytes) {
    if (bytes_ - bytesInUse_ > spareBytes) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
        for (const auto& [key, entry] : entries_) {
            if (entry.lastFrame != frame_) byAge.emplace_back(entry.lastFrame, key);
        }
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [lastFrame, key] : byAge) {
            // A little further than needed, so that this does not run for every new text.
            if (bytes_ - bytesInUse_ <= spareBytes - spareBytes / 8) break;
            bytes_ -= entries_.extract(key).mapped().texture->bytes();
        }
    }
    bytesInUse_ = 0;
    ++frame_;
}

}  // namespace bingo::platform
