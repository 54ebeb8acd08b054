#include "platform/snapshot.hpp"

#include <SDL_image.h>

#include "platform/assets.hpp"
#include "platform/sdl.hpp"

namespace bingo::platform {

Snapshot::Snapshot(int width, int height) : picture_(width, height), renderer_(assetFolder(), crew_) {}

const Bitmap& Snapshot::draw(Stage& stage) {
    compositor_.compose(renderer_.render(stage, picture_.width, picture_.height),
                        {picture_.pixels.data(), picture_.width, picture_.height, picture_.width});
    return picture_;
}

void Snapshot::save(Stage& stage, const std::filesystem::path& file) {
    // What has changed its scale since the last picture is drawn sharp only once it has been seen at rest.
    draw(stage);
    draw(stage);
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        picture_.pixels.data(), picture_.width, picture_.height, 32, picture_.width * 4, SDL_PIXELFORMAT_RGB888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace bingo::platform
