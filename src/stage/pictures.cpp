#include "stage/pictures.hpp"

#include <fmt/core.h>

#include "stage/download.hpp"
#include "stage/fingerprint.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr const char* cacheFolder = "pictures";

Task load(PictureRequest request) {
    Stage& stage = request.target->stage();
    const Services& services = stage.services();
    const std::string file = fmt::format("{}/{:016x}", cacheFolder, Fingerprint::of(request.url.value_or("")));
    std::shared_ptr<const Bitmap> picture;
    std::string error;

    if (const auto kept = services.files.read(file)) {
        // Callers rely on their callbacks coming in a later frame.
        co_await seconds(0);
        picture = services.pictures.decode(*kept);
    }
    if (!picture) {
        const HttpReply reply = co_await Download(stage, request.url, Http::Content::picture);
        if (!reply.failed()) picture = services.pictures.decode(reply.body);
        // At once, not saved in the background: a new stamp empties the cache at once, and a save still on its way
        // would put the old picture back after that. A picture is small.
        if (picture) services.files.write(file, reply.body);
        error = reply.failed() ? reply.error : "not a picture";
    }

    request.target->sprite = picture ? Sprite(picture) : request.errorPlaceholder;
    if (picture && request.onLoaded) request.onLoaded();
    if (!picture && request.onError) request.onError(error);
}

}  // namespace

void loadPicture(PictureRequest request) {
    Image& target = *request.target;
    target.stopAllTasks();
    target.sprite = request.loadingPlaceholder;
    target.start(load(std::move(request)));
}

void clearPictureCache(Stage& stage) {
    stage.services().files.removeFolder(cacheFolder);
}

}  // namespace bingo
