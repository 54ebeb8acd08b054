// The window: shows a stage, letterboxed, and brings it the keys and touches.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/draw/texture_cache.hpp"
#include "stage/stage.hpp"

namespace bingo::platform {

struct WindowOptions {
    std::string title;
    // Full screen otherwise.
    bool windowed = false;
    std::filesystem::path assets;
};

class Window {
public:
    // Throws if there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    // False once the window has been closed.
    bool pollInput(Stage& stage);
    void present(Stage& stage);
    const TextureCache& textures() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace bingo::platform
