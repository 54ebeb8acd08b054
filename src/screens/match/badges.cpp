// What says which kind of match this is: the greeting before the first ball, and the badge.
#include "feed/screen_numbers.hpp"
#include "match/timeline_steps.hpp"
#include "screens/match/pieces.hpp"

namespace bingo::match {

// The replay test comes first, so a match that passed both tests would be greeted as a replay. The
// label springs up between 0.7 s and 1.3 s, shrinks away in the last 0.35 s, and is removed at
// openingTime, the same moment at which the first ball stops waiting.
Object& addGreeting(const Set& set, const Box& box) {
    const int screen = set.screen.number;
    const char* words = isReplayMatch(screen) ? "REPLAY" : isSuperMatch(screen) ? "SUPER\nSORTEIO" : "BOA\nSORTE!";
    TextStyle style = set.screen.cloud ? kit::amountText(60, kit::gold) : kit::signText(68);
    style.lineHeight = 1.1;
    Object& greeting = set.scene.child("greeting", box);
    addLabel(greeting, greeting.area().inset(26), words, style);

    auto& removal = greeting.add<SendToggleToLast>();
    greeting.add<Animator>()
        .state("greeting")
        .tween(greeting, Scale{0, 1}, 0.7s, 1.3s, ease::outBack)
        .tween(greeting, Scale{0}, openingTime - 0.35s, openingTime, ease::inBack)
        .at(openingTime, removal, &SendToggleToLast::DestroyThisObj);
    return greeting;
}

// Returns false and adds nothing for an ordinary match, so that a layout can give the room to
// something else.
bool addKindBadge(const Set& set, const Box& box) {
    const bool replay = isReplayMatch(set.screen.number);
    if (!replay && !isSuperMatch(set.screen.number)) return false;
    const Gradient& face = replay ? kit::fill::donation : kit::fill::kina;
    const Plate plate = set.screen.cloud ? kit::cloudPanel(kit::pill, face, white) : kit::goldFrame(kit::pill, face, 4);
    Object& badge = addImage(set.scene, box, replay ? plate : kit::glowing(plate)).object();

    const Vec2 centre = badge.area().centre();
    // The distance from the centre of the badge to each icon. The longer words need more: the
    // stars stand 168 to either side, the replay icons 108.
    const double reach = replay ? 108 : 168;
    for (const double side : {-reach, reach}) {
        addImage(badge, Box::around(centre + Vec2{side, 0}, {36, 36}), replay ? "icon/replay" : "icon/star", kit::gold);
    }
    addLabel(badge, badge.area(), replay ? "REPLAY" : "SUPER SORTEIO", kit::amountText(34, replay ? white : kit::gold));
    if (!replay) kit::addParticles(badge, badge.area(), kit::twinkles(set.detail)).play();
    return true;
}

}  // namespace bingo::match
