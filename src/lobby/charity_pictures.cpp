/*
 * Builds requests for the charity pictures and the logo, each with a sprite for the wait and one
 * for failure, and hands them to loadPicture. Where a picture is optional, handlers also switch
 * its widget on or off by the result.
 */
#include "lobby/charity_pictures.hpp"

#include "stage/pictures.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

PictureRequest requestFor(const HostWords& hosts, std::string_view path, Image& target, Sprite loading, Sprite error) {
    return {.url = dataAddress(hosts, target.stage().settings(), path),
            .target = target,
            .loadingPlaceholder = std::move(loading),
            .errorPlaceholder = std::move(error)};
}

void showOnlyOnSuccess(PictureRequest& request) {
    // Both handlers capture their own copy of the target, because the caller then moves the
    // request away.
    request.onLoaded = [target = request.target] { target->enabled = true; };
    request.onError = [target = request.target](const std::string& /*error*/) { target->enabled = false; };
}

}  // namespace

void ChangeONGScreen::AlternateONGSCreen() {
    if (!hasImage) return;
    ongFullAnimator->setInteger(anim::Alternative, anim::firstPicture);
    DownloadAlternateImage();
    // A layout may leave some of these references empty.
    for (const Ref<Object>& object : ongObjects) {
        if (object) object->remove();
    }
}

void ChangeONGScreen::AlternateONGSCreen_2() {
    if (hasImage2) DownloadAlternateImage_2();
}

void ChangeONGScreen::download(std::string_view path, const Ref<Image>& target) {
    // The central panel removes the widgets after a round without pictures.
    if (!target) return;
    // A reconnection asks again for what is on show, which should not blink.
    const Sprite meanwhile = target->enabled && target->sprite ? target->sprite : loadingImageAlt;
    PictureRequest request = requestFor(hosts, path, *target, meanwhile, transparentAlternation);
    showOnlyOnSuccess(request);
    loadPicture(std::move(request));
}

void LoadLogo::onStart() {
    PictureRequest request = requestFor(hosts, path_, *logo, loadingImage, transparentLogo);
    // Only in this case does the result decide whether the logo is enabled; otherwise that setting
    // is left as it is, and a failure is covered by the error placeholder.
    if (stage().settings().text("SVCODE") == noSubDomain) showOnlyOnSuccess(request);
    loadPicture(std::move(request));
}

void LoadLineLogo::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::b)) clearPictureCache(stage());
}

}  // namespace bingo
