// The window that announces the winners of a prize, in both layouts.
#include "match/particle_effects.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {
namespace {

constexpr std::size_t mostWinners = DetectandoPremios::mostWinners;
// Beyond this count the winners are split over two rows, and both layouts switch to flatter
// panels.
constexpr std::size_t mostInOneRow = 3;
// The hold releases a ball seven seconds after it opened the window, which has to be gone by then.
constexpr Time leavesAt = 6.45s;
constexpr Time leavingTime = 0.5s;
// Far enough up to take the scenery out of sight. Both the way in and the way out use it, so the
// window leaves where it came from.
constexpr Vec2 aboveScreen{0, -1100};

// The place of one of `count` winners: up to three in a row, or two rows of which the upper is the longer.
Box winnerBox(std::size_t index, std::size_t count, Vec2 size, double middle) {
    // Works from the centre of the whole block, so a shorter lower row is centred under the upper
    // one. `middle` is the height of the block's centre on the screen.
    constexpr Vec2 gap{22, 14};
    // The upper row gets the odd one: five winners give (5 + 1) / 2 = 3 above and 2 below.
    const std::size_t upper = count <= mostInOneRow ? count : (count + 1) / 2;
    const bool below = index >= upper;
    const auto column = static_cast<double>(below ? index - upper : index);
    const auto inRow = static_cast<double>(below ? count - upper : upper);
    const double row = count == upper ? 0 : below ? 0.5 : -0.5;
    // For index 3 of five winners of 488 by 232, the column is 0 of 2 in the lower row. That gives
    // (488 + 22) * -0.5 = -255 across and (232 + 14) * 0.5 = 123 down from the middle.
    return Box::around(Vec2{wholeScreen.w / 2, middle} + (size + gap) * Vec2{column - (inRow - 1) / 2, row}, size);
}

// The window is lowered from above like a piece of scenery, which is far cheaper to draw than growing it.
struct Window {
    // Its children are placed in the screen's own coordinates.
    Object& page;
    // The builders of the window's parts hang their own steps on these two states, so that
    // everything arrives and goes with the window.
    AnimatorState& opening;
    AnimatorState& leaving;
    Animator& timeline;
};

// Sets up the states that both layouts share. `scenery` is what travels, and may be the window's
// own object or a child of it.
Window addTimeline(const Set& set, Image& window, Object& scenery, const Box& sceneryBox) {
    Object& root = window.object();
    root.name = "prize window";
    // Hidden until it is needed. Both layouts turn this back to 1 with a step of no length at the
    // start of "opening".
    root.alpha = 0;
    auto& timeline = root.add<Animator>();
    set.prizes.prizeWindow = window;
    set.prizes.prizewindow_Animator = timeline;

    // Binds the journey component itself and not the set, because the set is a local of the
    // function that builds the screen and is gone when this runs.
    const auto matchIsOver = [&journey = set.journey](const Animator& self) {
        return journey.onFinalBall() && self.integer(anim::QtdPremios) > 0;
    };
    timeline.state("down").when(anim::NextAnim, anim::windowUp, "opening");
    // The state lasts until leavesAt, long after its tweens are done, and that is what holds the
    // window in view. At the end the condition picks "staying", and without it the window leaves.
    AnimatorState& opening = timeline.state("opening", leavesAt)
                                 .at(0s, set.prizes, &DetectandoPremios::UpdatePrizeWindow)
                                 .tween(scenery, Move{aboveScreen, {}}, 0s, 0.65s, ease::outBack)
                                 .whenDone(matchIsOver, "staying")
                                 .then("leaving");
    // Has no step and no way on, so the window of the last prize stays in view.
    timeline.state("staying");
    // Only a window that no ball is holding gets as far as resetting itself.
    AnimatorState& leaving = timeline.state("leaving")
                                 .tween(scenery, Move{aboveScreen}, 0s, leavingTime, ease::inBack)
                                 .at(1s, set.prizes, &DetectandoPremios::ResetPrizeWindow);
    // Cancels the scenery's own offset. In the classic window at 168, 168 the page lies at -168,
    // -168, so a child placed at 168, 168 sits on the picture's corner while still moving with it.
    Object& page = scenery.child("page", {-sceneryBox.x, -sceneryBox.y, wholeScreen.w, wholeScreen.h});
    return {page, opening, leaving, timeline};
}

// A light screen's fountain, caught in mid-air. `inwards` is the direction of the screen's middle.
void addStillCoins(Object& page, Vec2 source, double inwards) {
    // The horizontal offsets are written for the left source, with negative ones pointing at the
    // edge. On the right `inwards` is -1 and mirrors them.
    const std::array<std::pair<Vec2, double>, 3> coins{{{{-100, -270}, 52}, {{-10, -210}, 80}, {{-90, -130}, 66}}};
    for (const auto& [from, size] : coins) {
        addImage(page, Box::around(source + from * Vec2{inwards, 1}, {size, size}), "fx/coin");
    }
}

// Makes two fountains, the second mirrored about the screen's middle. At reduced detail
// ActivateParticles is false and still coins are placed instead, though the steps are added in
// both cases.
void addCoins(const Set& set, const Window& window, Vec2 source) {
    Emitter emitter = kit::coinFountain(kit::Detail::full);
    emitter.rate = 7;
    emitter.speed = {560, 860};
    emitter.lifetime = {1.3, 1.7};
    emitter.fade = 0.1;
    for (const double x : {source.x, wholeScreen.w - source.x}) {
        Particles& coins = kit::addParticles(window.page, Box::around({x, source.y}, {120, 20}), emitter);
        auto& controller = coins.object().add<CoinsParticleController>();
        controller.coinParticles = coins;
        controller.ActivateParticles = set.detail == kit::Detail::full;
        window.opening.at(0.5s, controller, &CoinsParticleController::StartEmittingCoins);
        window.leaving.at(0s, controller, &CoinsParticleController::StopEmittingCoins);
        if (!controller.ActivateParticles) addStillCoins(window.page, {x, source.y}, x < wholeScreen.w / 2 ? 1 : -1);
    }
}

// Starts shortly after the window begins to come down and stops as soon as it begins to leave.
void addShower(const Window& window, const Box& source, Emitter emitter) {
    Particles& shower = kit::addParticles(window.page, source, std::move(emitter));
    window.opening.at(0.3s, shower, &Particles::play);
    window.leaving.at(0s, shower, &Particles::stop);
}

void popIn(const Window& window, Label& label, Time begin) {
    window.opening.tween(label.object(), Scale{0, 1}, begin, begin + 0.45s, ease::outBack);
}

// The winners come in one after the other. `arrange` is told the count, and places the panel of a winner.
void bringIn(const Window& window, Object& panel, std::size_t index, std::function<void(std::size_t)> arrange) {
    // The sixth winner begins at 0.75 + 0.12 * 5 = 1.35 seconds and is in place at 1.8, well
    // before the window leaves.
    const Time begin = 0.75s + 0.12s * index;
    // Panels are built for the greatest number of winners, and the real count is read at each
    // opening. With a count of 0 no panel is active and `arrange` isn't called, so the arrangers
    // may rely on at least 1. QtdPremios must not exceed mostWinners, since they look up sizes
    // with `at`, which throws past the end.
    const auto prepare = [&panel, &timeline = window.timeline, index, arrange = std::move(arrange)] {
        const auto count = static_cast<std::size_t>(timeline.integer(anim::QtdPremios));
        panel.active = index < count;
        if (panel.active) arrange(count);
    };
    window.opening.at(0s, prepare)
        .tween(panel, Fade{0, 1}, begin, begin + 0.25s)
        .tween(panel, Move{{0, 60}, {}}, begin, begin + 0.45s, ease::outBack);
}

// A band of bulbs with an open middle, over the edge of the window's picture.
void addClassicFrame(const Set& set, Object& page, const Box& picture) {
    constexpr double radius = 46;
    // The radius grows with the outset, which keeps the corners concentric: 18 outwards turns 46
    // into 64.
    const auto addLine = [&](double outset, double width, const Gradient& paint) {
        addImage(page, picture.inset(-outset), kit::outline(radius + outset, width, paint));
    };
    addLine(18, 36, kit::fill::trim);
    // Lies over the wider line before it and leaves a rim of that one showing. Swapping the two
    // would hide it.
    addLine(13, 27, {rgb(0x8E1222), rgb(0x5C0815)});
    kit::addBulbs(page, picture, radius, 46, 8, set.detail);
}

Label& addClassicSign(const Set& set, Object& page) {
    addImage(page, {1290, 124, 200, 144}, "match/ribbon");
    // The same picture turned round by a negative scale. Both ribbons reach 60 under the marquee,
    // so they have to be added before it.
    addImage(page, {430, 124, 200, 144}, "match/ribbon").object().scale.x = -1;
    kit::addMarquee(page, {570, 58, 780, 236}, set.detail,
                    {.radius = 70, .band = 28, .face = {rgb(0x6A2CBC), rgb(0x2A0C58)}});
    return addLabel(page, {626, 84, 668, 176}, "", kit::signText(172));
}

void addClassicWinner(const Set& set, const Window& window, std::size_t index) {
    // By the number of winners.
    static constexpr std::array<Vec2, mostWinners> sizes{
        {{760, 456}, {680, 444}, {488, 420}, {600, 232}, {488, 232}, {488, 232}}};
    const kit::Card card = kit::addCard(window.page, {0, 0, 440, 228}, kit::CardLook::classic);
    card.root->get<Image>()->sprite = kit::glowing(kit::goldFrame(18, rgb(0x2A0812), 3), kit::amber.withAlpha(0.7));
    set.ranking.cartela_Prize[index] = gridOf(card);
    bringIn(window, *card.root, index, [card, index](std::size_t count) {
        // The box given to addCard was provisional, and the card gets its real one here. Three
        // winners take 3 * 488 + 2 * 22 = 1508 of the picture's 1584.
        kit::placeCard(card, winnerBox(index, count, sizes.at(count - 1), 724));
    });
}

Label& addCloudSign(Object& page) {
    for (const double side : {-1.0, 1.0}) {
        addImage(page, Box::around({wholeScreen.w / 2 + side * 640, 160}, {216, 100}), "sky/cloud");
        addImage(page, Box::around({wholeScreen.w / 2 + side * 450, 156}, {308, 142}), "sky/cloud");
    }
    Plate plate = kit::cloudPlaque();
    plate.border = 7;
    Object& sign = addImage(page, {556, 54, 808, 184}, plate).object();
    return addLabel(sign, sign.area().inset(60, 0), "", kit::amountText(136, kit::navy));
}

// A card over a yellow strip with its id and what it won.
struct CloudWinner {
    Object& panel;
    Object& strip;
    Label& id;
    Label& amount;
    kit::Card card;

    // Runs at the start of an opening and sets every size anew, so nothing remains from a window
    // with another number of winners.
    void arrange(std::size_t index, std::size_t count) const {
        constexpr std::array<double, mostWinners> widths{940, 800, 544, 700, 544, 544};
        // The strip starts under the card, so that their corners leave no gap.
        constexpr double tuck = 20;
        const bool tall = count <= mostInOneRow;
        const double width = widths.at(count - 1);
        const double stripHeight = tall ? 196 : 76;
        const Box box = winnerBox(index, count, {width, tall ? 700 : 364}, 630);
        // Up to three winners have a panel 700 high, with 504 for the card and 196 for the strip.
        // More of them have 364, shared as 288 and 76.
        const double stripTop = box.h - stripHeight;
        panel.place(box);
        kit::placeCard(card, {0, 0, width, stripTop});
        card.title->style.size = width > 700 ? 38 : 27;
        strip.place({0, stripTop - tuck, width, stripHeight + tuck});

        // In a flat strip the id stands left of this line and the amount right of it, each 16 from
        // its outer edge. A tall strip has them one above the other.
        const double split = 262;
        id.object().place(tall ? Box{16, stripTop + 14, width - 32, 48} : Box{16, stripTop, split - 16, stripHeight});
        id.style = kit::captionText(tall ? 38 : 27, kit::navy, tall ? Align::centre : Align::left);
        amount.object().place(tall ? Box{20, stripTop + 62, width - 40, 116}
                                   : Box{split + 6, stripTop, width - split - 22, stripHeight});
        amount.style = kit::amountText(tall ? 112 : 56, kit::navy, tall ? Align::centre : Align::right);
    }
};

void addCloudWinner(const Set& set, const Window& window, std::size_t index) {
    Object& panel = window.page.child("winner");
    // The braces are evaluated in order, so the card is added last and covers the part of the
    // strip that is tucked under it.
    const CloudWinner winner{panel, addImage(panel, {}, kit::cloudPanel(22, kit::fill::sunshine, white)).object(),
                             addLabel(panel, {}, "", {.color = kit::navy}),
                             addLabel(panel, {}, "", {.color = kit::navy}),
                             kit::addCard(panel, {0, 0, 544, 288}, kit::CardLook::cloud)};
    set.ranking.cartela_Prize[index] = gridOf(winner.card);
    // gridOf leaves the id empty, as the classic cards have none, so it is filled in here.
    set.ranking.cartela_Prize[index].id = winner.id;
    set.prizes.premioDistribuido[index] = winner.amount;
    // Copies the winner, which is a local. The references inside it lead to objects of the scene,
    // and those remain.
    bringIn(window, panel, index, [winner, index](std::size_t count) { winner.arrange(index, count); });
}

}  // namespace

void addClassicPrizeWindow(const Set& set) {
    constexpr Box box{168, 168, 1584, 828};
    Image& picture = addImage(set.front, box, {});
    set.prizes.quadraWindow = "match/window-kuadra";
    set.prizes.quinaWindow = "match/window-kina";
    set.prizes.cartelaWindow = "match/window-keno";
    // The picture is both window and scenery here, so the whole of it moves.
    const Window window = addTimeline(set, picture, picture.object(), box);
    window.opening.tween(picture.object(), Fade{1}, 0s, 0s);

    addClassicFrame(set, window.page, box);
    addCoins(set, window, {370, 560});
    addShower(window, kit::aboveScreen, kit::confettiRain(set.detail));

    set.prizes.prizeWindow_Text = addClassicSign(set, window.page);
    // One amount serves the whole window, so only the first entry is filled. The cloud layout has
    // one for each winner.
    set.prizes.premioDistribuido.front() = addLabel(window.page, {420, 304, 1080, 164}, "", kit::prizeText(150));
    popIn(window, *set.prizes.prizeWindow_Text, 0.3s);
    popIn(window, *set.prizes.premioDistribuido.front(), 0.55s);
    addShower(window, {620, 90, 680, 160}, kit::twinkles(set.detail));
    for (std::size_t index = 0; index < mostWinners; ++index) addClassicWinner(set, window, index);
}

void addCloudPrizeWindow(const Set& set) {
    constexpr Box box{102, 150, 1716, 870};
    // This layout has no fade window, so the window's own image is what dims the scene.
    Image& veil = addImage(set.front, wholeScreen, kit::bar(rgb(0x04122F).withAlpha(0.78), 0), transparent);
    // The veil is the window and the picture its child, so the dimming stays over the whole screen
    // while the picture travels.
    const Window window = addTimeline(set, veil, addImage(veil.object(), box, "match/window-cloud").object(), box);
    window.opening.tween(veil.object(), Fade{1}, 0s, 0s).tween(veil, Tint{white}, 0s, 0.4s);
    // The veil is clear again after 0.5 seconds, before the window is reset at 1 second.
    window.leaving.tween(veil, Tint{transparent}, 0.1s, leavingTime);

    addImage(window.page, box.inset(-6), kit::outline(52, 10));
    addCoins(set, window, {300, 560});
    Emitter stars = kit::confettiRain(set.detail);
    stars.sprites = {"fx/star", "fx/star", "fx/spark"};
    stars.colors = {white, kit::gold, kit::paleGold};
    stars.rate /= 2;
    addShower(window, kit::aboveScreen, stars);
    Label& title = addCloudSign(window.page);
    // Read at each opening, since the title depends on the prize just won. It captures the prizes
    // component and not the set, which is gone by then.
    window.opening.at(0s, [&title, &prizes = set.prizes] { title.text = prizes.prizeTitle(); });
    popIn(window, title, 0.3s);
    addShower(window, {300, 70, 1320, 170}, kit::twinkles(set.detail));
    for (std::size_t index = 0; index < mostWinners; ++index) addCloudWinner(set, window, index);
}

}  // namespace bingo::match
