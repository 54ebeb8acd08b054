/*
 * Builds the lobby in one pass: first the feed and the components that hold its rules, then the
 * visible pieces, which hand their widgets to those components. The components travel together in
 * a `Lobby`, a bundle of references that each piece receives. The same pieces serve the classic
 * and the cloud layout, and `cloud` chooses the boxes and styles. Order matters throughout, since
 * objects and components step in the order they were added, and later objects lie over earlier
 * ones unless they are brought to the front.
 */
#include "screens/lobby/lobby_screen.hpp"

#include "lobby/hand_over_watch.hpp"
#include "lobby/lobby_audio.hpp"
#include "lobby/media_stamps.hpp"
#include "replays/replay_entry.hpp"
#include "screens/lobby/pieces.hpp"
#include "screens/overlay/overlay.hpp"
#include "screens/super/banners.hpp"
#include "screens/version_label.hpp"

namespace bingo {
namespace {

using lobby::Lobby;

// In seconds.
constexpr int refreshInterval = 20;
constexpr int refreshLimit = 30;
// The countdown starts from this, well over two and a half hours, so that it does not begin near
// zero before the time of a match is known.
constexpr double timeUntilKnown = 9999;

// Braced initialisers run from left to right, so the order of these lines is the order in which
// the components are added and therefore step. It has to match the order of the members in
// `Lobby`; moving a member there moves its step too. The two components added first step before
// all of them.
Lobby addComponents(const Screen& screen) {
    Object& rules = screen.root.child("lobby");
    rules.add<Lobby_PrepareVideo>();
    rules.add<HandOverWatch>();
    return {.screen = screen,
            .root = screen.root,
            .cloud = screen.cloud,
            .look = kit::lookOf(screen),
            .detail = kit::detailOf(screen),
            .routing = rules.add<CarregandoScenePartida>(),
            .feed = rules.add<DownloadLobbyData>(),
            .tab = rules.add<LateralTab_DataManipulation>(),
            .timer = rules.add<Timer_Controller>(),
            .cycle = rules.add<CentralTables_Controller>(),
            .history = rules.add<HistoryFlux>(),
            .featured = rules.add<PartidasDestaque_Controller>(),
            .pictures = rules.add<ChangeONGScreen>(),
            .background = rules.add<BackgroundSprite_Controller>(),
            .curtains = rules.add<AbrirCortinas>(),
            .captions = rules.add<LobbyLocalize>()};
}

void setUpFeed(const Lobby& lobby) {
    const Config& config = lobby.screen.config;
    DownloadLobbyData& feed = lobby.feed;
    feed.hosts = config.server.hosts;
    feed.versionSent = config.server.lobbyVersion;
    feed.moneySymbol = config.moneySymbol;
    feed.fullLoadRetry = {.timer_Call_Json_Again = retryWait,
                          .callJsonAgain_DefinedTime = retryWait,
                          .knobColor_LobbyTrying = statusColor::trying,
                          .knobColor_LobbyError = statusColor::error};
    // This is a copy, so it has to come after fullLoadRetry is filled, and later changes to one do
    // not reach the other.
    feed.refreshRetry = feed.fullLoadRetry;
    feed.knobColor_LobbyCompleted = statusColor::completed;
    // The running time and its total start equal, so the first refresh waits a full interval.
    feed.timeToRefreshJson = refreshInterval;
    feed.timeToRefreshJson_Total = refreshInterval;
    feed.timeToRefreshJson_Limit = refreshLimit;
    lobby.timer.Tempo_Restante_ProximaPartida = timeUntilKnown;
    lobby.timer.Cloud_Version = lobby.cloud;
}

// The voice and its audio source are on the screen's root and not among the components of `Lobby`,
// so the pieces have no reference to it.
void addVoice(Object& root) {
    auto& voice = root.add<Lobby_Audio_Controller>();
    voice.cameraAudioSource = root.add<AudioSource>();
    voice.Faltam_2_Minutos = "lobby/two-minutes";
    voice.Falta_1_Minuto = "lobby/one-minute";
    voice.Doacoes_Encerradas = "lobby/donations-closed";
    voice.Countdown = "lobby/beep";
}

// Both bodies keep an even margin inside their frame: 14 in the cloud layout (14 + 1012 = 1026 of
// 1040) and 20 in the classic one (20 + 880 = 900 of 920). The heading and the body are both boxes
// given by position, so swapping them would still compile.
lobby::CentralFrame addCentralFrame(const Lobby& lobby) {
    if (lobby.cloud) {
        Object& frame = addImage(lobby.root, {784, 170, 1040, 676}, kit::cloudPanel(26)).object();
        return {frame, {34, 14, 500, 76}, kit::headingText(54, lobby.look, Align::left), {14, 98, 1012, 564}};
    }
    // The marquee rises 56 above the frame, which is why the classic heading has a negative y.
    Object& frame = addImage(lobby.root, {536, 124, 920, 846}, kit::goldFrame(30, kit::fill::wine, 7)).object();
    kit::addMarquee(frame, {130, -56, 660, 122}, lobby.detail, {.radius = 50, .band = 22});
    return {frame, {176, -34, 568, 78}, kit::signText(64), {20, 80, 880, 746}};
}

// The panels share one frame and lie in the same place. The winners and featured panels each put
// an animator on its root and give it to the cycle, which lets them take turns.
void addCentralPanel(const Lobby& lobby) {
    const lobby::CentralFrame frame = addCentralFrame(lobby);
    addDonationPanel(lobby, frame);
    addWinnersPanel(lobby, frame);
    addFeaturedPanel(lobby, frame);

    // Either way that leaves the featured matches 35 seconds, for four turns.
    lobby.cycle.TimeToEnd_DonationScreen_Actual = 8;
    lobby.cycle.Time_Show_Winners = 30;
    lobby.cycle.Show_Second_Banner_Limit = 45;
    lobby.cycle.Destaques_Update_TimeToChange = 9;
}

void addFooter(const Lobby& lobby) {
    if (lobby.cloud) addImage(lobby.root, {96, 988, 330, 40}, kit::bar(kit::navy, kit::pill));
    // Dot and text are both placed from this edge. In the cloud layout the text ends at 96 + 46 +
    // 272 = 414, inside the pill that ends at 426.
    const double left = lobby.cloud ? 96 : 108;
    lobby.feed.knob_Feedback = addStatusDot(lobby.root, {left + 24, 1008});
    TextStyle smallPrint = kit::nameText(24, lobby.cloud ? white : kit::cream, Align::left);
    smallPrint.weight = Weight::semiBold;
    addVersionLabel(lobby.root, {left + 46, 988, lobby.cloud ? 272 : 420, 40}, smallPrint);

    // The button's action outlives this function, so it keeps its own copy of the Ref and not a
    // reference to the local one.
    const Ref replays(lobby.root.add<ReplayController>());
    const kit::ButtonColor color = lobby.cloud ? kit::ButtonColor::blue : kit::ButtonColor::ivory;
    kit::addButton(lobby.root, {1512, 984, 264, 54}, "REPLAY (OK)", [replays] { replays->ChangeToReplayScene(); },
                   {.color = color, .icon = "icon/replay", .textSize = 26});
}

}  // namespace

void buildLobbyScreen(const Screen& screen) {
    // It steps before the countdown, whose text has to come out over it in the last seconds.
    Object& front = screen.root.child("front");
    front.add<CortinasFix>();

    LoadingData& matchFeed = addFeed(screen);
    // This bundle ends with the function. A binding that lives on must capture the component it
    // needs, never `lobby` itself.
    const Lobby lobby = addComponents(screen);
    matchFeed.lobby = lobby.feed;
    setUpFeed(lobby);
    addVoice(screen.root);

    addBackdrop(lobby);
    const Vec2 dialCentre = addDial(lobby);
    addLogos(lobby);
    addCentralPanel(lobby);
    addSideTab(lobby);
    addFooter(lobby);
    addSuperBanners(screen);

    // `front` was made first for the sake of its step, so without this the pieces added since
    // would cover it. The error overlay comes later still and lies over the curtains too.
    front.bringToFront();
    addCurtains(lobby, front);
    addClosingCountdown(lobby, front, dialCentre);
    addErrorOverlay(screen);
}

}  // namespace bingo
