/*
 * Passes what a lobby entry says of the advert video and the two pictures to their components, and
 * keeps the stamps in the settings. A stored stamp is compared with the new one before it is
 * overwritten, as that is how a changed picture is noticed. Media that the entry does not offer
 * keep their stored stamps.
 */
#include "lobby/media_stamps.hpp"

#include "feed/stored_values.hpp"
#include "lobby/charity_pictures.hpp"
#include "stage/pictures.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

void takeVideo(Settings& settings, const lobbyDadosList& entry) {
    Lobby_PrepareVideo& video = *Lobby_PrepareVideo::Instance;
    video.hasVideo = entry.existe_video;
    settings.set("VAD", video.hasVideo ? withAdvert : withoutAdvert);
    if (!video.hasVideo) return;

    video.video_LastChange = entry.ultima_atualizacao_video;
    // Has to come before the newest stamp is stored below, since from then on the key exists.
    if (!settings.has(newestVideoKey)) {
        settings.set(fetchedVideoKey, noVideoFetched);
        settings.set("NDLD", 1);
    }
    settings.set(newestVideoKey, video.video_LastChange);
}

void takePictureStamp(Stage& stage, std::string_view key, const std::string& stamp) {
    // The first stamp ever stored clears nothing; only one that differs from its predecessor does.
    if (stage.settings().has(key) && stage.settings().text(key) != stamp) clearPictureCache(stage);
    stage.settings().set(key, stamp);
}

}  // namespace

void takeMedia(Stage& stage, const lobbyDadosList& entry) {
    takeVideo(stage.settings(), entry);

    ChangeONGScreen& pictures = *ChangeONGScreen::Instance;
    pictures.hasImage = entry.existe_imagem;
    if (pictures.hasImage) {
        pictures.lastChange = entry.ultima_atualizacao;
        takePictureStamp(stage, "UAK1", pictures.lastChange);
        pictures.AlternateONGSCreen();
    }
    pictures.hasImage2 = entry.existe_imagem_2;
    if (pictures.hasImage2) {
        pictures.lastChange2 = entry.ultima_atualizacao_2;
        takePictureStamp(stage, "UAK2", pictures.lastChange2);
        pictures.AlternateONGSCreen_2();
    }
}

}  // namespace bingo
