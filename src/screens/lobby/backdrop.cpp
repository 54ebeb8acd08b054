// What lies behind the lobby's panels, and the logos.
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

// The new picture goes on at once, under a fading copy of the old one.
void addColorChanges(Animator& animator, Image& picture, Image& old) {
    // One colour: the state's name, the NextAnim request that enters it and the picture it brings.
    struct State {
        const char* name;
        int request;
        kit::Backdrop backdrop;
    };
    // It has no steps, so the picture from kit::addBackdrop stays until a colour is asked for.
    animator.state("first");
    for (const State& state :
         {State{"green", anim::turnGreen, kit::Backdrop::green}, State{"red", anim::turnRed, kit::Backdrop::red},
          State{"orange", anim::turnOrange, kit::Backdrop::orange}}) {
        // An enabled old picture means that a fade is still running. Green to red copies green
        // into the old picture; orange asked for during that fade leaves green as the fading copy;
        // going back to green finds both pictures equal and switches the copy off.
        const auto change = [&picture, &old, next = kit::backdropPicture(state.backdrop)] {
            // A colour that is taken back at once has never been seen.
            if (!old.enabled) old.sprite = picture.sprite;
            picture.sprite = next;
            old.enabled = old.sprite != next;
        };
        animator.on(anim::NextAnim, state.request, state.name)
            .state(state.name)
            .at(0s, change)
            .tween(old.object(), Fade{1, 0}, 0s, 0.9s)
            .at(0.9s, [&old] { old.enabled = false; });
    }
}

void addDriftingCloud(Object& parent, Animator& animator) {
    Object& cloud = addImage(parent, {420, 1004, 262, 120}, "sky/cloud").object();
    animator.state("drifting").tween(cloud, Move{{}, {640, 0}}, 0s, 70s, ease::swell).loop();
}

void addGlints(Object& parent, Animator& animator, kit::Detail detail) {
    Emitter glints = kit::twinkles(detail);
    glints.rate /= 2;
    animator.state("glinting").at(0s, kit::addParticles(parent, {130, 560, 380, 120}, glints), &Particles::play);
}

// The emblem and its words stand in the frame for as long as the logo has no sprite. The test runs
// frame by frame, so a logo that arrives late still replaces them.
void addLogo(const Lobby& lobby, LoadLogo& loader, const Box& box, const char* icon, const char* standIn) {
    const Plate plate =
        lobby.cloud ? kit::cloudPanel(22, kit::fill::lightBar, white) : kit::goldFrame(22, kit::fill::ivory, 4);
    Object& root = addImage(lobby.root, box, plate).object();
    Image& logo = addImage(root, root.area().inset(18, 10), {});
    logo.cover.keepAspect = true;
    loader.hosts = lobby.feed.hosts;
    loader.logo = logo;

    // The width is that of the icon, a gap and the words: 72 + 8 + 270 = 350, which keeps the
    // group centred in the frame.
    Object& emblem = root.child("emblem", Box::around(root.area().centre(), {350, 72}));
    addImage(emblem, {0, 0, 72, 72}, icon);
    addLabel(emblem, {80, 0, 270, 72}, standIn, kit::amountText(42, lobby.cloud ? kit::royalBlue : rgb(0x8E1222)));
    kit::showWhile(emblem, [&logo] { return !logo.sprite; });
}

}  // namespace

// The order of the calls is the order of the layers: the picture, its fading copy, the moving
// things, then the theatre.
void addBackdrop(const Lobby& lobby) {
    const bool moves = lobby.detail == kit::Detail::full;
    Image& picture = kit::addBackdrop(lobby.root, lobby.cloud ? kit::Backdrop::clouds : kit::Backdrop::green);
    Image& old = lobby.root.child("old backdrop").add<Image>();
    old.enabled = false;
    auto& colors = picture.object().add<Animator>();
    addColorChanges(colors, picture, old);
    // The colour pictures belong to the classic look and would replace the clouds, so the changes
    // are on only there, and only in full detail.
    lobby.background.ActivateChangingFunction = moves && !lobby.cloud;
    lobby.background.Background_Object = picture;
    lobby.background.Background_Object_Animator = colors;
    // Taken from the picture as built, so in the cloud look this field holds the clouds.
    lobby.background.Background_Green = picture.sprite;

    Object& life = lobby.root.child("backdrop life");
    auto& animator = life.add<Animator>();
    // The animator is handed to the cycle switched off. Without full detail it has no states
    // either.
    animator.enabled = false;
    lobby.cycle.MainBG_Animation = animator;
    if (moves && lobby.cloud) addDriftingCloud(life, animator);
    if (moves && !lobby.cloud) addGlints(life, animator, lobby.detail);
    if (!lobby.cloud) kit::addTheatre(lobby.root);
}

void addLogos(const Lobby& lobby) {
    // The classic boxes are centred on x 308, as the classic dial is; move them together.
    const Box line = lobby.cloud ? Box{784, 54, 512, 102} : Box{108, 680, 400, 138};
    const Box charity = lobby.cloud ? Box{1312, 54, 512, 102} : Box{108, 832, 400, 138};
    addLogo(lobby, lobby.root.add<LoadLineLogo>(), line, "icon/star", "BOA SORTE");
    addLogo(lobby, lobby.root.add<LoadCharityLogo>(), charity, "icon/heart", "FAÇA O BEM");
}

Object& addBingoBalls(Object& parent, const Box& box) {
    constexpr std::string_view letters = "BINGO";
    Object& row = parent.child("balls", box);
    // The balls are as wide as the row is high, and the last one ends at the row's right edge. A
    // row of 620 by 116 gives (620 - 116) / 4 = 126 from one ball to the next.
    const double pitch = (box.w - box.h) / (letters.size() - 1);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const Box place{std::round(pitch * static_cast<double>(index)), 0, box.h, box.h};
        kit::addBall(row, place, kit::ballPictures.at(index), std::string(1, letters[index]));
    }
    return row;
}

}  // namespace bingo::lobby
