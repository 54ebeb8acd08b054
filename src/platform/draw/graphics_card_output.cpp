// Has SDL draw the quads on a graphics card.
#include <filesystem>

#include "platform/draw/output.hpp"

namespace bingo::platform {
namespace {

// Each quad becomes two triangles with a texture on the card. That copy hangs on the `Texture`
// itself and is made when it is first drawn.
class GraphicsCardOutput : public Output {
public:
    explicit GraphicsCardOutput(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    PictureSize size() override {
        PictureSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    void show(const std::vector<Quad>& quads) override {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (const Quad& quad : quads) draw(quad);
        SDL_RenderPresent(renderer_.get());
    }

    // Frees nothing at once: a copy from an earlier epoch is replaced when its texture is next
    // drawn.
    void invalidate() override { ++epoch_; }

private:
    struct Upload {
        SdlPtr<SDL_Texture> texture;
        int epoch;
    };

    // Gives null if the card has no room for the texture or refuses it. That result is kept like
    // any other, so it is not tried again until the epoch changes.
    SDL_Texture* uploaded(const Texture& texture) {
        const auto* known = static_cast<const Upload*>(texture.uploaded.get());
        if (known && known->epoch == epoch_) return known->texture.get();
        const Bitmap& bitmap = texture.bitmap();
        SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              bitmap.width, bitmap.height);
        texture.uploaded = std::make_shared<Upload>(Upload{SdlPtr<SDL_Texture>(made), epoch_});
        if (!made) return nullptr;
        SDL_UpdateTexture(made, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        // The colours are already multiplied by their alpha, so the source counts in full. A
        // half-transparent white, stored as 128 in each channel, adds 128 to black; SDL's usual
        // blending would multiply it again and give about 64.
        const auto premultipliedOver = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(made, premultipliedOver);
        return made;
    }

    void draw(const Quad& quad) {
        SDL_Texture* texture = uploaded(*quad.texture);
        if (!texture) return;
        const Box source = quad.source.box();
        const PixelRect whole = quad.texture->whole();
        const auto channel = [&](int shift) { return static_cast<Uint8>(quad.tint >> shift); };
        // Corners are given in the texture's pixels. The transform puts them on the screen, while
        // division by the texture's size gives the 0 to 1 that SDL reads by: 50 in a width of 200
        // becomes 0.25. The tint goes along as the colour of the vertex and multiplies the pixels.
        const auto vertex = [&](Vec2 point) {
            const Vec2 onScreen = quad.transform(point);
            // A single column is read along its middle, or its neighbours would bleed into it.
            const double across = source.w == 1 ? source.centre().x : point.x;
            // Only the place to read from is moved to the middle of a single column; the place on
            // the screen keeps the true corner, so the quad keeps its width.
            return SDL_Vertex{{static_cast<float>(onScreen.x), static_cast<float>(onScreen.y)},
                              {channel(16), channel(8), channel(0), channel(24)},
                              {static_cast<float>(across / whole.right), static_cast<float>(point.y / whole.bottom)}};
        };
        const SDL_Vertex corners[] = {vertex({source.x, source.y}), vertex({source.right(), source.y}),
                                      vertex({source.right(), source.bottom()}), vertex({source.x, source.bottom()})};
        // Both triangles share the diagonal from the top left corner to the bottom right one.
        const int triangles[] = {0, 1, 2, 0, 2, 3};
        // Keeps the drawing within the quad's whole-pixel area, the same limit that the compositor
        // observes.
        const SDL_Rect clip{quad.area.left, quad.area.top, quad.area.width(), quad.area.height()};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, corners, 4, triangles, 6);
    }

    SdlPtr<SDL_Renderer> renderer_;
    int epoch_ = 0;
};

// Needs the OpenGL context that a renderer has made current. If there is no such function or no
// answer, the name is empty and the card passes for a real one.
bool imitatesACard() {
    constexpr unsigned glRenderer = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* found = getString ? getString(glRenderer) : nullptr;
    const std::string_view name = found ? found : "";
    const auto names = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
    return names("llvmpipe") || names("softpipe") || names("swrast") || names("Software");
}

}  // namespace

// A driver named by the hint is taken at its word, apart from "software": neither the device file
// nor the card's name is then checked.
std::unique_ptr<Output> graphicsCardOutput(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string_view(driver) == "software") return nullptr;
    // Merely asking OpenGL would load an imitation that takes more memory than the whole show.
    std::error_code ignored;
    // Linux gives the first card that can render this device file. An error while looking counts
    // as its absence, without an exception.
    if (!driver && !std::filesystem::exists("/dev/dri/renderD128", ignored)) return nullptr;

    // Set before the renderer is created, since SDL looks at it then.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The card's name can be asked only once the renderer exists; an imitation is destroyed again
    // on return.
    if (!renderer || (!driver && imitatesACard())) return nullptr;
    return std::make_unique<GraphicsCardOutput>(std::move(renderer));
}

}  // namespace bingo::platform
