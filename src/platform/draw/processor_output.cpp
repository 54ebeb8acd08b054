// Composes the quads on the processor, and hands the window only what changed.
#include "platform/draw/compositor.hpp"
#include "platform/draw/output.hpp"

namespace bingo::platform {
namespace {

class ProcessorOutput : public Output {
public:
    // Must come after SDL's video has started, which gives the driver its name, and before the
    // window's surface is first asked for, which is when the hint counts.
    ProcessorOutput(SDL_Window* window, Crew& crew) : window_(window), compositor_(crew) {
        // Otherwise SDL would bring the window's pixels to an X server by way of OpenGL.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    // The surface is asked for anew each time, since SDL replaces it when the window changes its
    // size.
    PictureSize size() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface ? PictureSize{surface->w, surface->h} : PictureSize{};
    }

    void show(const std::vector<Quad>& quads) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        SDL_Surface* canvas = surface ? canvasFor(*surface) : nullptr;
        if (!canvas) return;
        // SDL counts the pitch in bytes, the compositor its stride in pixels: 5120 becomes 1280.
        // Another address or size makes the target differ, and the whole of it is repainted.
        const Framebuffer target{static_cast<std::uint32_t*>(canvas->pixels), canvas->w, canvas->h, canvas->pitch / 4};
        std::vector<SDL_Rect> changed;
        for (const PixelRect& part : compositor_.compose(quads, target)) {
            SDL_Rect rect{part.left, part.top, part.width(), part.height()};
            changed.push_back(rect);
            // SDL writes the clipped rectangle back into the last argument, so it gets `rect` and
            // the list keeps its own copy.
            if (canvas != surface) SDL_BlitSurface(canvas, &changed.back(), surface, &rect);
        }
        if (changed.empty()) return;
        // The compositor already takes these tiles for shown. After a failure it must forget them,
        // or the window would keep its old picture there.
        if (SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size())) != 0) invalidate();
    }

    void invalidate() override { compositor_.forget(); }

private:
    // The window's own pixels, if they are of our kind.
    SDL_Surface* canvasFor(SDL_Surface& surface) {
        const Uint32 format = surface.format->format;
        // Both formats have 32 bits with the colours in the same places, so the compositor can
        // write straight into them.
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return &surface;
        // Kept from frame to frame, because only changed tiles are painted and the rest must still
        // be there. If it cannot be made, `show` draws nothing and the next frame tries again.
        if (!between_ || between_->w != surface.w || between_->h != surface.h) {
            between_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_RGB888));
        }
        return between_.get();
    }

    SDL_Window* window_;
    SdlPtr<SDL_Surface> between_;
    Compositor compositor_;
};

}  // namespace

std::unique_ptr<Output> processorOutput(SDL_Window* window, Crew& crew) {
    return std::make_unique<ProcessorOutput>(window, crew);
}

}  // namespace bingo::platform
