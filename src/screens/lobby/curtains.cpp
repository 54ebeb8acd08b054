// The lobby's curtains, with the sparks of their opening and the notice that hangs on them until then.
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

// The emitter loops, so something has to stop it: both curtain movements call StopFire.
Emitter footlightSparks(const Lobby& lobby) {
    const bool light = lobby.detail == kit::Detail::light;
    return {.sprites = {"fx/spark", lobby.cloud ? "fx/star" : "fx/ember"},
            .colors = {white, kit::gold, kit::paleGold},
            .rate = light ? 12.0 : 60.0,
            .looping = true,
            .most = 80,
            .lifetime = {0.7, 1.2},
            .size = {22, 52},
            .speed = {380, 900},
            .direction = {-18, 18},
            .gravity = 520,
            .fade = 0.5};
}

// A quick server never lets it be seen.
void addFadeScreen(const Lobby& lobby, Object& front, const Animator& curtains) {
    Object& screen = front.child("fade screen", Box::around(wholeScreen.centre(), {520, 120}));
    screen.add<Image>(kit::panel(lobby.look, kit::pill));
    kit::addSpinner(screen, {36, 24, 72, 72});
    addLabel(screen, {120, 0, 360, 120}, "Carregando...", kit::headingText(48, lobby.look));

    auto& animator = screen.add<Animator>();
    // Any request to the curtains, to open or to close, sends the notice away. Their animator is
    // held by reference and read while the notice waits.
    animator.state("waiting")
        .tween(screen, Fade{0, 1}, 1s, 1.5s)
        .when([&curtains](const Animator&) { return curtains.integer(anim::NextAnim) != anim::atRest; }, "leaving");
    // The fade starts from the alpha reached so far, so a notice that is sent away early does not
    // flash up first. The screen is destroyed only when the fade is over.
    animator.state("leaving")
        .tween(screen, Fade{0}, 0s, 0.3s)
        .at(0.3s, screen.add<DestroyFadeScreen_Animator>(), &DestroyFadeScreen_Animator::DestroyFadeScreen);
}

}  // namespace

void addCurtains(const Lobby& lobby, Object& front) {
    // Added before the sparks and the notice, so that both lie over the cloth.
    const kit::Curtains curtains = kit::addCurtains(front, lobby.look);
    auto& release = curtains.root->add<CortinasElementosSeguintes_Animator>();
    auto& fire = curtains.root->add<CortinaParticle_Controller>();
    fire.fire = kit::addParticles(front, {160, 1070, 1600, 10}, footlightSparks(lobby));

    auto& animator = curtains.root->add<Animator>();
    // The state "closed" has no steps: it matches the curtains as they are built and waits for a
    // request.
    animator.on(anim::NextAnim, anim::curtainsOpen, "opening")
        .on(anim::NextAnim, anim::curtainsClose, "closing")
        .state("closed");
    // The movement runs from 0.2 s to 1.6 s. The sparks stop and the remaining elements are
    // released at 1.4 s, while the halves are still on their last stretch.
    kit::openCurtains(animator.state("opening"), curtains, 0.2s)
        .at(0.2s, fire, &CortinaParticle_Controller::StartFire)
        .at(kit::curtainTime, fire, &CortinaParticle_Controller::StopFire)
        .at(kit::curtainTime, release,
            &CortinasElementosSeguintes_Animator::Cortinas_LiberarElementosRestantesAnimator);
    // The sparks are stopped at once, in case the closing cuts the opening short before its own
    // stop. The match is loaded at 1.4 s, when the halves have met.
    kit::closeCurtains(animator.state("closing"), curtains)
        .at(0s, fire, &CortinaParticle_Controller::StopFire)
        .at(kit::curtainTime, lobby.routing, &CarregandoScenePartida::Carregar_Partida);
    lobby.curtains.cortinas = animator;

    addFadeScreen(lobby, front, animator);
}

}  // namespace bingo::lobby
