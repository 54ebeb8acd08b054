// The charity panel: the server's two pictures, or an appeal of our own where there is none.
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

// The parts of a page that addDonationPanel connects to the animators and the picture loader. They
// are references into the object tree and hold nothing alive.
struct Page {
    Object& root;
    Image& picture;
    // Shown while there is no picture.
    Object& appeal;
    Object& heart;
};

// A frame that takes the proportions of whatever picture it is given.
Image& addFramedPicture(const Lobby& lobby, Object& parent, const Box& room) {
    constexpr double border = 6;
    Plate plate = lobby.cloud ? kit::cloudPanel(8, white, white) : kit::goldFrame(8, kit::fill::ivory, border);
    Object& frame = addImage(parent, room, plate).object();
    Object& inside = frame.child("picture");
    // The picture follows the frame's size, less the border on both sides, so the follower below
    // has only the frame to resize.
    inside.size = {-2 * border, -2 * border};
    auto& picture = inside.add<Image>();
    picture.cover.keepAspect = true;
    kit::follow(parent, [&frame, &picture, most = room.inset(border).size()] {
        const auto* bitmap = picture.sprite.as<std::shared_ptr<const Bitmap>>();
        // Until a bitmap arrives the frame keeps the size of the whole room.
        if (!bitmap) return;
        const Vec2 own{(*bitmap)->width, (*bitmap)->height};
        // The smaller ratio makes the picture fit both ways, and small ones are enlarged. With 900
        // by 450 to fill, a picture of 400 by 300 grows 1.5 times to 600 by 450.
        const Vec2 fitted = own * std::min(most.x / own.x, most.y / own.y);
        // Half the size is rounded and then doubled, so the frame's sides are even and it stays
        // centred on whole units: 600 by 450 becomes 612 by 462 with the border.
        frame.size = {2 * (std::round(fitted.x / 2) + border), 2 * (std::round(fitted.y / 2) + border)};
    });
    return picture;
}

// What a picture that is narrower than the cloud panel lies on.
void addSkyMount(Object& parent, const Box& body) {
    Object& mount = addImage(parent, body, kit::bar({rgb(0x1F6FE0), rgb(0x58B4F4)}, 18)).object();
    for (const bool left : {true, false}) {
        // Mirrors the left side's places: x 68 becomes body.w - 68 on the right.
        const auto at = [&](double x, double y) { return Vec2{left ? x : body.w - x, y}; };
        addImage(mount, Box::around(at(124, body.h - 66), {216, 100}), "sky/cloud");
        addImage(mount, Box::around(at(68, 330), {96, 96}), "icon/heart");
        addImage(mount, Box::around(at(88, 200), {68, 68}), "icon/heart");
        addImage(mount, Box::around(at(54, 96), {48, 48}), "icon/heart");
    }
}

// A page is a heading over two alternatives in the same space: the framed picture with its motto,
// and the appeal. The picture decides which one is active.
Page addPage(const Lobby& lobby, Object& parent, const CentralFrame& frame, const char* heading) {
    Object& page = parent.child("page");
    addLabel(page, frame.heading, heading, frame.headingStyle);
    const Box& body = frame.body;
    Object& shown = page.child("shown");
    if (lobby.cloud) addSkyMount(shown, body);
    // Room for the classic band, which is 82 high and so leaves 14 between itself and the picture.
    // In the cloud look the motto stands above the body instead.
    const double footer = lobby.cloud ? 0 : 96;
    Image& picture = addFramedPicture(lobby, shown, {body.x, body.y, body.w, body.h - footer});
    const char* motto = "Cada cartela ajuda quem precisa";
    if (lobby.cloud) {
        addLabel(shown, {480, 16, 526, 76}, motto, kit::nameText(30, kit::paleBlue, Align::right));
    } else {
        const Box band{body.x, body.bottom() - 82, body.w, 82};
        addImage(shown, band, kit::tierPanel(kit::fill::donation, 20));
        addLabel(shown, band.inset(96, 0), motto, kit::headingText(38));
        addImage(shown, {band.x + 26, band.y + 12, 58, 58}, "icon/heart");
        addImage(shown, {band.right() - 84, band.y + 12, 58, 58}, "icon/heart");
    }

    Object& appeal = page.child("appeal", body);
    appeal.add<Image>(lobby.cloud ? kit::bar(kit::fill::blueBar, 18) : kit::tierPanel(kit::fill::donation, 20));
    const Vec2 centre{body.w / 2, std::round(body.h * 0.3)};
    const double glory = std::round(body.h * 0.58);
    kit::addRays(appeal, Box::around(centre, {glory, glory}), kit::warmLight.withAlpha(0.55));
    Object& heart = addImage(appeal, Box::around(centre, {256, 256}), "icon/heart").object();
    const double ball = lobby.cloud ? 84 : 116;
    // A row 5.5 balls wide sets the balls 1.125 diameters apart, which leaves an eighth of a ball
    // between them. The row ends 26 above the bottom.
    addBingoBalls(appeal, Box::around({centre.x, body.h - ball / 2 - 26}, {ball * 5.5, ball}));

    // It looks at the picture itself and not at its parent, which this very condition switches on
    // and off. The two uses below are opposites, so the page is not left empty.
    const auto hasPicture = [&picture] { return picture.enabled && picture.sprite; };
    kit::showWhile(shown, hasPicture);
    kit::showWhile(appeal, [hasPicture] { return !hasPicture(); });
    return {page, picture, appeal, heart};
}

// Sizes follow the appeal's height, to keep the words between the heart and the balls in both
// looks. A height of 600 gives letters of 51 in a box from 324 to 474.
Label& addPhrase(const Page& page, std::string words) {
    const Box area = page.appeal.area();
    const double size = std::round(area.h * 0.085);
    return addLabel(page.appeal, {30, std::round(area.h * 0.54), area.w - 60, std::round(area.h * 0.25)},
                    std::move(words), kit::prizeText(size));
}

}  // namespace

void addDonationPanel(const Lobby& lobby, const CentralFrame& frame) {
    Object& root = frame.root.child("charity");
    const Page first = addPage(lobby, root, frame, "DOAÇÕES");
    const Page second = addPage(lobby, root, frame, "FAÇA O BEM");

    // The phrase gives way to picture 1 for good; the thanks are for a picture that then fails to come.
    constexpr const char* thanks = "Obrigado por ajudar\nquem mais precisa!";
    // Kept as a Ref because the phrase's object may be removed: the reference then tests false,
    // and that is what brings up the thanks on the next line.
    const Ref phrase(addPhrase(first, ""));
    lobby.captions.noOngPhrase = {"Jogue, ganheNEWLINEe ajude quem precisa!", phrase};
    kit::showWhile(addPhrase(first, thanks).object(), [phrase] { return !phrase; });
    // The second page has no phrase to wait for, so its appeal carries the thanks from the start.
    addPhrase(second, thanks);

    // The heartbeat has an animator of its own, so that it can be ended without touching the one
    // that runs the panel. In lighter detail it stays without states, but DestroyOngObj still has
    // its object.
    auto& beat = frame.root.add<Animator>();
    if (lobby.detail == kit::Detail::full) {
        beat.state("beating", 1.6s).tween(first.heart, Scale{1, 1.1}, 0s, 0.6s, ease::swell).loop();
    }
    auto& stopBeating = frame.root.add<DestroyOngObj>();
    stopBeating.ongObjToDestroy = beat;

    // Outside the root, which the cycle may remove.
    auto& animator = frame.root.add<Animator>();
    animator.enabled = false;
    // Set on the animator and not on one state, because the second picture may be asked for when
    // the first page is already closed.
    animator.on(anim::Alternative, anim::secondPicture, "banner");
    animator.state("appeal")
        .when(anim::NextAnim, anim::panelCloses, "closed")
        .when(anim::Alternative, anim::firstPicture, "picture");
    animator.state("picture")
        .at(0s, stopBeating, &DestroyOngObj::DestroyingOngObj_Animator)
        .when(anim::NextAnim, anim::panelCloses, "closed");
    // NextAnim still holds the request that closed the first picture.
    animator.state("banner")
        .at(0s, [&animator] { animator.setInteger(anim::NextAnim, anim::atRest); })
        .when(anim::NextAnim, anim::panelCloses, "closed");
    // Without steps or ways out of its own; the request for the second picture still leads from
    // here to the banner.
    animator.state("closed");

    // The first page is up before the curtains open.
    kit::easeInWhile(first.root, [&animator, &cycle = lobby.cycle] {
        // The appeal and the first picture share this page, so going from one to the other does
        // not bring it in again. Before the animator is enabled the page shows only until the
        // central tabs begin to count down.
        const bool showing = animator.stateName() == "appeal" || animator.stateName() == "picture";
        return showing && (animator.enabled || !cycle.startDecreasingCentralTabs);
    });
    kit::easeInWhile(second.root, [&animator] { return animator.stateName() == "banner"; });

    lobby.cycle.ONG_Root = root;
    lobby.cycle.Donation_Screen = animator;
    lobby.curtains.makeDonationsScreen = animator;
    ChangeONGScreen& pictures = lobby.pictures;
    pictures.hosts = lobby.feed.hosts;
    pictures.ongFullAnimator = animator;
    // This must be the phrase's own object, as the thanks on the first page wait for it to go.
    pictures.ongObjects = {phrase->object()};
    pictures.mainLogoIMG = first.picture;
    pictures.mainLogoIMG_2 = second.picture;
}

}  // namespace bingo::lobby
