// The dial that shows the time left, and the large one into which it grows for the last ten seconds.
#include <numbers>

#include "replays/super_announcement.hpp"
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

constexpr int closingSteps = 10;

Box disc(Vec2 centre, double diameter) {
    return Box::around(centre, {diameter, diameter});
}

TextStyle clockText(double size) {
    TextStyle style = kit::amountText(size);
    // A set width for the digits keeps the time from shifting sideways as it counts.
    style.digitWidth = 0.68;
    return style;
}

// The dark ring is 3 thicker than the gold one, which lies 1.5 further in, so a dark line shows on
// both sides. The gold arc is returned for the caller to shorten; the dark one stays whole.
Image& addTrack(Object& parent, const Box& box, double thickness, bool cloud) {
    addImage(parent, box, Arc{thickness + 3}, cloud ? rgb(0x06173C) : rgb(0x14030A));
    return addImage(parent, box.inset(1.5), Arc{thickness}, kit::gold);
}

// The arc is the share that is left of the longest wait seen in this screen. It moves in steps, which are cheap.
void addProgress(const Lobby& lobby, Object& dial, const Box& box, double thickness) {
    // A step is 2 degrees. With 300 s as the longest wait, 100 s left gives 60 steps, a third of
    // the circle. Rounding up keeps one step in view until the time is quite gone.
    constexpr double steps = 180;
    Image& arc = addTrack(dial, box, thickness, lobby.cloud);
    Object& head = lobby.cloud ? addImage(dial, disc(box.centre(), 32), kit::bar(white, kit::pill)).object()
                               : addImage(dial, disc(box.centre(), 72), "theatre/bulb-lit").object();
    // The middle of the gold band, on which the head rides: a box of 336 and a thickness of 17
    // give 158.
    const double radius = (box.w - thickness - 3) / 2;
    kit::follow(dial, [&timer = lobby.timer, &arc, &head, thickness, radius, longest = 1.0]() mutable {
        const double left = timer.Start_Counting_Down ? timer.Tempo_Restante_ProximaPartida : 0;
        // Going back to 1 lets the next wait begin with a full circle, and keeps the division
        // below from dividing by zero.
        longest = left > 0 ? std::max(longest, left) : 1;
        const double sweep = std::ceil(left / longest * steps) / steps;
        arc.enabled = head.active = sweep > 0;
        if (!arc.enabled) return;
        // The sprite is replaced only when the step changes. It must stay an Arc, as addTrack
        // makes it, since the result of the cast is used untested.
        if (arc.sprite.as<Arc>()->sweep != sweep) arc.sprite = Arc{thickness, sweep};
        const double angle = 2 * std::numbers::pi * sweep;
        // The head was placed at the centre, and y grows downwards, so the angle runs clockwise
        // from the top: a sweep of 0.25 puts it straight to the right.
        head.offset = {std::round(radius * std::sin(angle)), std::round(-radius * std::cos(angle))};
    });
}

// Parts are added from back to front. The caption is returned, as in addCloudFace, so that addDial
// can change its words in either look.
Label& addClassicFace(const Lobby& lobby, Object& dial, Vec2 centre) {
    kit::addGlow(dial, disc(centre, 660), kit::paleGold.withAlpha(0.5));
    kit::addRing(dial, disc(centre, 420), lobby.detail);
    addProgress(lobby, dial, disc(centre, 336), 17);
    Object& plaque = addImage(dial, {128, 88, 360, 78}, kit::plaque()).object();
    return addLabel(plaque, plaque.area().inset(24, 0), "", kit::headingText(40));
}

Label& addCloudFace(const Lobby& lobby, Object& dial, Vec2 centre) {
    Plate face = kit::cloudDisc();
    face.border = 5;
    kit::addRays(dial, disc(centre, 840), white.withAlpha(0.5));
    addImage(dial, disc(centre, 432), face);
    addProgress(lobby, dial, disc(centre, 392), 22);
    addImage(dial, {96, 380, 234, 108}, "sky/cloud");
    addImage(dial, {534, 389, 215, 99}, "sky/cloud");
    return addLabel(dial, Box::around(centre - Vec2{0, 78}, {240, 40}), "", kit::captionText(30, kit::paleBlue));
}

// Gives the object that carries it all, and hands the arc to the countdown.
Object& addGreatDial(const Lobby& lobby, Object& front) {
    // The dial's own units run from 0 to 600, so the rings are centred on 300, 300 and not on the
    // screen's centre.
    Object& dial = front.child("great dial", disc(wholeScreen.centre(), 600));
    const Vec2 middle = dial.area().centre();
    if (lobby.cloud) {
        Plate face = kit::cloudDisc();
        face.border = 8;
        addImage(dial, dial.area().inset(20), face);
    } else {
        kit::addMarquee(dial, dial.area(), lobby.detail, {.radius = 300, .band = 40, .face = kit::fill::wine});
    }
    lobby.timer.countdownCircle = addTrack(dial, disc(middle, 488), 24, lobby.cloud);
    return dial;
}

Object& addGetReady(const Lobby& lobby, Object& front) {
    Object& words = front.child("get ready");
    const Box top{580, 92, 760, 124};
    if (lobby.cloud) {
        addImage(words, top.inset(40, 6), kit::cloudPlaque());
        addLabel(words, top, "VAI COMEÇAR!", kit::amountText(72, kit::navy));
    } else {
        kit::addSign(words, top, "VAI COMEÇAR!", lobby.detail);
    }
    addBingoBalls(words, {650, 876, 620, 116});
    return words;
}

// True only when a super draw is present and the switch to it has been made. The detector must
// exist by the time this first runs.
bool superDrawTookOver() {
    const DetectSuperSorteio& detector = *DetectSuperSorteio::Instance;
    return detector.hasSuper == 1 && detector.oneTimeCheck == DetectSuperSorteio::switchedOver;
}

}  // namespace

Vec2 addDial(const Lobby& lobby) {
    const Vec2 centre = lobby.cloud ? Vec2{426, 272} : Vec2{308, 400};
    Object& dial = lobby.root.child("dial");
    Label& caption = lobby.cloud ? addCloudFace(lobby, dial, centre) : addClassicFace(lobby, dial, centre);

    TextStyle notice = kit::amountText(52);
    notice.fit = Fit::wrap;
    Label& noMatch = addLabel(dial, Box::around(centre + Vec2{0, lobby.cloud ? 16 : 0}, {260, 130}), "", notice);
    lobby.feed.Match_Counter = noMatch;

    // A child of the root, so that it can come out over the curtains.
    const double size = lobby.cloud ? 96 : 80;
    // For a time longer than five characters, such as "1:05:00", which would be too wide at the
    // usual size.
    const double sizeWithHours = lobby.cloud ? 62 : 54;
    const Box box = Box::around(centre + Vec2{0, lobby.cloud ? 6 : 0}, {lobby.cloud ? 330 : 290, 110});
    Label& time = addLabel(lobby.root, box, "", clockText(size));
    lobby.timer.Countdown_Timer = time;

    Object& spinner = kit::addSpinner(dial, disc(centre + Vec2{0, lobby.cloud ? 16 : 0}, 110)).object();
    kit::follow(dial, [&feed = lobby.feed, &caption, &noMatch, &time, &spinner, size, sizeWithHours] {
        // From here on the time's style belongs to the closing countdown. Without this return the
        // small size would be put back over the 250 that the countdown sets.
        if (feed.countdownStartFlag) {
            spinner.active = false;
            return;
        }
        const bool counting = time.enabled && !time.text.empty();
        caption.text = counting ? "COMEÇA EM" : "AGUARDE";
        // The spinner turns only while there is neither a time nor a notice to read.
        spinner.active = !counting && noMatch.text.empty();
        time.style.size = time.text.size() > std::string_view("00:00").size() ? sizeWithHours : size;
    });
    return centre;
}

// addDial must have run: it sets the label that is used here, and its result is dialCentre. That
// same label becomes the large number, so there is no second clock to keep in step.
void addClosingCountdown(const Lobby& lobby, Object& front, Vec2 dialCentre) {
    Object& finale = front.child("finale");
    finale.active = false;
    // Must come before the closing state is built, as it sets the countdownCircle whose arc the
    // steps below swap.
    Object& dial = addGreatDial(lobby, finale);
    Object& words = addGetReady(lobby, finale);

    Label& time = *lobby.timer.Countdown_Timer;
    Object& number = time.object();
    auto& events = number.add<Final_Countdown>();
    auto& animator = number.add<Animator>();
    animator.state("counting").when(anim::NextAnim, anim::closingCountdown, "closing");
    // Tied to the lobby's root, because a follower of the number or the finale would stop with its
    // owner. Running frame by frame, it also hides a finale that the closing state shows later.
    kit::follow(lobby.root, [&number, &finale] {
        if (superDrawTookOver()) number.active = finale.active = false;
    });

    // The way back from the screen's centre to the small dial. On a screen of 1920 by 1080 the
    // cloud dial at 426, 272 gives -534, -268.
    const Vec2 flight = dialCentre - wholeScreen.centre();
    AnimatorState& closing = animator.state("closing");
    // The first scales match the small dial: 600 x 0.7 is 420, the classic ring's diameter, and
    // 250 x 0.36 is 90, between the two clock sizes of 80 and 96. So the dial seems to grow out of
    // its place.
    closing.show(finale)
        .at(0s,
            [&time] {
                time.style = clockText(250);
                // The label moves to the centre at once, and the Move below starts it from the
                // dial's place again.
                time.object().place(Box::around(wholeScreen.centre(), {420, 280}));
            })
        .tween(dial, Move{flight, {}}, 0s, 0.8s)
        .tween(dial, Scale{0.7, 1}, 0s, 0.8s)
        .tween(dial, Fade{0, 1}, 0s, 0.15s)
        .tween(number, Move{flight, {}}, 0s, 0.8s)
        .tween(number, Scale{0.36, 1}, 0s, 0.8s)
        .tween(words, Fade{0, 1}, 1.1s, 1.6s);
    // Ten steps, one a second. The sound is called at 0 s to 9 s here, and once more at 9.9 s when
    // the finale has faded.
    for (int step = 0; step < closingSteps; ++step) {
        const Time moment = 1s * step;
        // The arc is full at step 0 and loses a tenth at a time: step 3 leaves 0.7 and step 9
        // leaves 0.1.
        const double left = 1 - static_cast<double>(step) / closingSteps;
        closing.at(moment, events, &Final_Countdown::PlayCountdownAudio)
            .swap(lobby.timer.countdownCircle, Arc{24, left}, moment);
        // Step 0 has no pulse, since the number is still growing from 0.36 until 0.8 s and both
        // would drive its scale.
        if (step > 0) closing.tween(number, Scale{1.16, 1}, moment, moment + 0.3s, ease::out);
        // In the classic look the number goes down at the end of its second, together with the
        // next step.
        if (!lobby.cloud) closing.at(moment + 1s, events, &Final_Countdown::SubtractCountdown);
    }
    // The match opens behind bare curtains, so the lobby ends on them too.
    closing.tween(finale, Fade{0}, 9.55s, 9.9s)
        .tween(number, Fade{0}, 9.55s, 9.9s)
        .at(9.9s, events, &Final_Countdown::PlayCountdownAudio);
}

}  // namespace bingo::lobby
