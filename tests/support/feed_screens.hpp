// Every screen with nothing but the feed's own components, and a stand-in for its neighbours that tests can steer.
#pragma once

#include <string>
#include <vector>

#include "feed/lobby_state.hpp"
#include "feed/navigation.hpp"
#include "screens/overlay/overlay.hpp"
#include "support/journey.hpp"

namespace bingo {

class Neighbours : public Component, public FeedLobby, public FeedMatchScreen, public FeedReplaySelection {
public:
    static inline Ref<Neighbours> Instance;

    std::string_view state() const override { return hasPartida; }
    Task getData() override {
        calls.emplace_back("lobby download");
        co_return;
    }
    void raiseSecondReadyFlag() override { calls.emplace_back("flag 2"); }
    void setPrizesPaid(const std::string& quadra, const std::string& quina, const std::string& cartela) override {
        calls.push_back("paid " + quadra + " " + quina + " " + cartela);
    }
    void setAcumulado(int balls) override { calls.push_back("acumulado " + std::to_string(balls)); }
    void FillTableValues() override {
        calls.emplace_back("tables");
        drawNumber->text = LoadingData::Instance->valoresTables->at(0).idDoSorteio;
    }
    void CreateBallsList() override { calls.emplace_back("balls"); }
    void replayArrived() override { calls.emplace_back("replay arrived"); }

    std::string hasPartida{lobbyState::noData};
    Ref<Label> drawNumber;
    std::vector<std::string> calls;
};

inline void buildFeedScreen(int number, Object& root) {
    const Config config;
    const Screen screen{number, root, config, isLight(number), true};
    root.add<ResgateDeCenaAtual>();
    root.add<CarregandoScenePartida>();
    auto& neighbours = root.add<Neighbours>();
    neighbours.drawNumber = addLabel(root, {0, 0, 400, 60}, "---", {});

    LoadingData& feed = addFeed(screen);
    feed.lobby = neighbours;
    feed.matchScreen = neighbours;
    feed.replaySelection = neighbours;
    feed.superSorteio_Coins = root.child("coins").add<Particles>(Emitter{.looping = true});
    feed.superSorteio_bau_Animator = root.child("chest").add<Animator>();
    feed.superSorteio_Cortina = root.child("curtain").add<Animator>();
    if (awaitsMatch(number)) addErrorOverlay(screen);
    if (isMatch(number) || number == Scene_VideoLight) addWatchdog(screen, *neighbours.drawNumber);
}

// A television on that screen, with a short match about to start on the server.
class FeedJourney : public Journey {
public:
    explicit FeedJourney(int firstScreen, std::string_view state = lobbyState::noData)
        : Journey({.settings = rig::television(),
                   .server = {.game = {.cards = 8, .balls = 30}},
                   .firstScreen = firstScreen,
                   .screens = buildFeedScreen}) {
        neighbours().hasPartida = state;
    }

    static LoadingData& feed() { return *LoadingData::Instance; }
    static ErrorScreen_Controller& overlay() { return *ErrorScreen_Controller::Instance; }
    static Neighbours& neighbours() { return *Neighbours::Instance; }
    static Color dot() { return feed().knob_Feedback->color; }

    // As the lobby and the replay selection start it: on a component of their own.
    static void startDownload() { neighbours().start(feed().getData()); }

    void open(int number) {
        stage().openScreen(number);
        frame(frameTime);
    }

    // The seconds until a screen opens, the same one again included; `limit` if none does.
    double timeToNextScreen(double limit) {
        const double before = now();
        const std::size_t opened = screensOpened().size();
        advanceUntil([&] { return screensOpened().size() > opened; }, limit);
        return now() - before;
    }
};

}  // namespace bingo
