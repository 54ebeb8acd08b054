// The two ways in which quads reach a window.
#pragma once

#include <memory>
#include <vector>

#include "platform/draw/crew.hpp"
#include "platform/draw/texture.hpp"
#include "platform/picture_decoder.hpp"
#include "platform/sdl.hpp"

namespace bingo::platform {

// It must outlive the textures that it has shown.
class Output {
public:
    virtual ~Output() = default;
    // In pixels; zero while there is nothing to draw on.
    virtual PictureSize size() = 0;
    virtual void show(const std::vector<Quad>& quads) = 0;
    // The window has lost its picture.
    virtual void invalidate() = 0;
};

std::unique_ptr<Output> processorOutput(SDL_Window* window, Crew& crew);
// Null unless a real graphics card draws, or SDL_RENDER_DRIVER asks for a driver: an imitated card costs ten times
// the processor time of our own compositor.
std::unique_ptr<Output> graphicsCardOutput(SDL_Window* window);

}  // namespace bingo::platform
