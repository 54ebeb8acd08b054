// Draws a stage without a window, through the same code as the window without a graphics card.
#pragma once

#include <filesystem>

#include "platform/draw/compositor.hpp"
#include "platform/draw/renderer.hpp"

namespace bingo::platform {

class Snapshot {
public:
    explicit Snapshot(int width = 1920, int height = 1080);

    // The next frame of a film: only what has changed is painted.
    const Bitmap& draw(Stage& stage);
    // A still, as a PNG file. Throws if it cannot be written.
    void save(Stage& stage, const std::filesystem::path& file);

    const Renderer& renderer() const { return renderer_; }

private:
    Bitmap picture_;
    Crew crew_;
    Renderer renderer_;
    Compositor compositor_{crew_};
};

}  // namespace bingo::platform
