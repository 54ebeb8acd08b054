/*
 * Builds the whole screen of a match: first the components that hold its rules, then its sounds,
 * one of two layouts, the back button where there is one, the curtains, and last the watchdog and
 * the feed. The components are gathered in a match::Set, which is handed to each builder so that
 * it can store its labels and timelines in them. The order matters, because the watchdog is given
 * a label that has to exist by then. The curtains' timeline is steered by NextAnim, and closing
 * them ends in the call that loads a match.
 */
#include "screens/match/match_screen.hpp"

#include <fmt/core.h>

#include "feed/anim.hpp"
#include "feed/navigation.hpp"
#include "match/match_audio.hpp"
#include "screens/match/set.hpp"
#include "screens/overlay/overlay.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

// Lets a remote control reach a button on a screen that has nothing else to select.
class ArrowsSelect : public Component {
public:
    explicit ArrowsSelect(Selectable& control) : control_(control) {}
    void onFrame(double /*frameTime*/) override {
        for (const Key arrow : {Key::left, Key::right, Key::up, Key::down}) {
            // The press only selects the button and doesn't activate it, so leaving the screen
            // takes a second, deliberate key.
            if (stage().pressed(arrow)) control_->select();
        }
    }

private:
    Ref<Selectable> control_;
};

// The set is const, yet its components are written through it: it refers to them and doesn't own
// them. The braces are evaluated from left to right, so the components are added in the order
// written here.
match::Set addSet(const Screen& screen) {
    Object& rules = screen.root.child("match");
    rules.add<ReadingAllBalls>();
    const match::Set set{screen,
                         kit::detailOf(screen),
                         screen.root.child("scene"),
                         screen.root.child("front"),
                         rules.add<JsonController>(),
                         rules.add<BallJourney>(),
                         rules.add<ReadingAllTables>(),
                         rules.add<DetectandoPremios>(),
                         rules.add<UpdateBarRankings>()};
    set.front.drawOrder = match::frontOrder;
    set.controller.Cloud_Version = set.journey.Cloud_Version = screen.cloud;
    set.prizes.Cloud_Version = set.ranking.Cloud_Version = screen.cloud;
    set.prizes.quadraPrizeTranslation = "KUADRA";
    set.prizes.quinaPrizeTranslation = "KINA";
    set.prizes.cartelaPrizeTranslation = "KENO";
    set.prizes.acumuladoPrizeTranslation = "ACUMULADO";
    set.prizes.currencyLocalization = screen.config.moneySymbol;
    return set;
}

void addSound(Object& root) {
    auto& audio = root.add<AudioFunctions>();
    audio.cameraSource = root.add<AudioSource>();
    audio.ballAppear_Clip = "match/ball-appears";
    audio.birdHouse_Clip = "match/bird-house";
    audio.prizeQuadra_Clip = "match/prize-kuadra";
    audio.prizeQuina_Clip = "match/prize-kina";
    audio.prizeCartela_Clip = "match/prize-keno";
    audio.prizeAcumulado_Clip = "match/prize-acumulado";
    audio.heartBeat_Clip = "match/heart-beat";
    audio.drums_Clip = "match/drums";
    audio.surprise_Clip = "match/surprise";
    int number = 0;
    // The number is raised before it is used, so the first entry gets "numbers/1" and the clip of
    // ball n stands at index n - 1.
    for (Clip& clip : audio.numberNarrative) clip = fmt::format("numbers/{}", ++number);
}

// Makes the curtains and their three states. The controller gets the curtains' root, which carries
// both the timeline and the routing component.
void addCurtains(const match::Set& set) {
    const kit::Curtains curtains = kit::addCurtains(set.front, kit::lookOf(set.screen));
    auto& routing = curtains.root->add<CarregandoScenePartida>();
    auto& timeline = curtains.root->add<Animator>();
    timeline.state("closed");
    kit::openCurtains(timeline.state("opening"), curtains, 0.2s);
    // The load waits 0.2 seconds beyond the curtains' own time, so that they have met before the
    // scene changes behind them.
    kit::closeCurtains(timeline.state("closing"), curtains)
        .at(kit::curtainTime + 0.2s, routing, &CarregandoScenePartida::Carregar_Partida);
    timeline.on(anim::NextAnim, anim::curtainsOpen, "opening").on(anim::NextAnim, anim::curtainsClose, "closing");
    set.controller.courtains = curtains.root;
}

// The button's action keeps a reference to the ChangeScene component, which belongs to the scene
// and so outlives this function.
void addBackControl(const match::Set& set) {
    auto& back = set.scene.add<ChangeScene>();
    const kit::TouchButton key = kit::addButton(
        set.scene, {20, 962, 60, 64}, "", [&back] { back.ChangeGameScene(); },
        {.color = set.screen.cloud ? kit::ButtonColor::blue : kit::ButtonColor::red, .icon = "match/back"});
    key.root->name = "back";
    key.button->takesSubmit = true;
    key.root->add<ArrowsSelect>(*key.button);
}

}  // namespace

void buildMatchScreen(const Screen& screen) {
    const match::Set set = addSet(screen);
    addSound(screen.root);
    if (screen.cloud) {
        match::buildCloudLayout(set);
    } else {
        match::buildClassicLayout(set);
    }
    if (screen.number == Scene_Partida || screen.number == Scene_PartidaLight) addBackControl(set);
    addCurtains(set);
    // Dereferences the KUADRA amount, which the prize tables of the chosen layout store in the
    // set. It therefore has to come after the layout is built.
    addWatchdog(screen, *set.tables.kuadraData);
    addFeed(screen).matchScreen = set.controller;
}

}  // namespace bingo
