/*
 * Stacks a black ground, a hidden stage, the video picture, the curtains and the intermission
 * card, and ties them to the advert player. One animator on the curtains runs the screen: NextAnim
 * takes it from closed to opening and then to closing. The advert loader is given that animator
 * along with the player and the picture. The closing timeline ends in the call that loads the
 * match, so the screen is left by way of that state.
 */
#include "screens/video/video_screen.hpp"

#include "feed/anim.hpp"
#include "feed/navigation.hpp"
#include "lobby/advert_video.hpp"
#include "screens/kit/kit.hpp"

namespace bingo {
namespace {

// It hangs on the closed curtains while the video loads. A copy on disk is ready before it can be seen.
Object& addIntermission(const Screen& screen) {
    Object& card = screen.root.child("intermission", Box::around(wholeScreen.centre(), {900, 400}));
    if (screen.cloud) {
        card.add<Image>(kit::cloudPanel(56));
    } else {
        kit::addMarquee(card, card.area(), kit::detailOf(screen), {.radius = 64, .band = 32, .face = kit::fill::wine});
    }
    addLabel(card, {60, 64, 780, 130}, "INTERVALO",
             screen.cloud ? kit::amountText(112, kit::gold) : kit::signText(112));
    addLabel(card, {60, 196, 780, 56}, "Já voltamos com o próximo sorteio", kit::nameText(40, kit::cream));
    kit::addSpinner(card, {416, 272, 68, 68});
    return card;
}

}  // namespace

void buildVideoScreen(const Screen& screen) {
    Object& root = screen.root;
    addImage(root, wholeScreen, Plate{.fill = black});
    // Beside a portrait video, a stage in place of two black fields.
    Object& wings = root.child("wings");
    kit::addBackdrop(wings, screen.cloud ? kit::Backdrop::deepBlue : kit::Backdrop::red);
    if (!screen.cloud) kit::addTheatre(wings);
    wings.active = false;
    Image& picture = addImage(root, wholeScreen, {});
    // Keeping the aspect leaves the sides of a portrait video uncovered, which is where the wings
    // show.
    picture.cover.keepAspect = true;
    const kit::Curtains curtains = kit::addCurtains(root, kit::lookOf(screen));
    Object& intermission = addIntermission(screen);

    auto& player = root.add<VideoPlayer>();
    auto& cortina = curtains.root->add<Animator>();
    cortina.on(anim::NextAnim, anim::curtainsOpen, "opening").on(anim::NextAnim, anim::curtainsClose, "closing");
    // The fade starts at 0.6 s, so a video that is ready sooner opens the curtains without the
    // card flashing up.
    cortina.state("closed").tween(intermission, Fade{0, 1}, 0.6s, 1s);
    // The video's shape is read when the opening begins, because the player has only just been
    // added while this function runs. A video of 1080 by 1920 turns the wings on; one of 1920 by
    // 1080, or a square one, leaves them off. The lambda's captures refer to objects of the screen
    // and not to locals, so they remain valid after this function returns.
    kit::openCurtains(cortina.state("opening"), curtains, 0s, 1s)
        .at(0s, [&wings, &player] { wings.active = player.width() < player.height(); })
        .tween(intermission, Fade{0}, 0s, 0.25s)
        .hide(intermission, 0.25s);
    kit::closeCurtains(cortina.state("closing"), curtains)
        .at(kit::curtainTime, root.add<CarregandoScenePartida>(), &CarregandoScenePartida::Carregar_Partida);

    auto& advert = root.add<Videoload>();
    advert.hosts = screen.config.server.hosts;
    advert.videoPlay = player;
    advert.videoTex = picture;
    advert.cortina = cortina;
}

}  // namespace bingo
