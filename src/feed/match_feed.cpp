/*
 * Fetches a match document, passes it to the intake and, frame by frame, acts on the result
 * according to the kind of screen. A download that fails goes to the error overlay, while a
 * document that the intake rejects sets a flag that makes onFrame count down to another download.
 * The static receivers carry the match between screens: onStart empties them where a match is
 * awaited and binds them to the instance on a match screen. Once preenchimentoEncerrado is true,
 * onFrame opens the chest, starts the replay or raises the lobby's ready flags.
 */
#include "feed/match_feed.hpp"

#include <algorithm>
#include <stdexcept>

#include "feed/error_overlay.hpp"
#include "feed/lobby_state.hpp"
#include "feed/navigation.hpp"
#include "stage/download.hpp"
#include "stage/stage.hpp"

namespace bingo {
namespace {

constexpr double waitingRoomDelay = 5;
// The draw may be over or called off by then, and only a lobby can find that out.
constexpr double longestInWaitingRoom = 180;
constexpr double runningMatchWait = 5;
// Long enough for the screen to have changed.
constexpr double noSecondLoad = 100;
constexpr int retriesBeforeReload = 140;
constexpr int coinsDrawOrder = 5;
constexpr double coinsPerSecond = 100;

// Any lobby other than Scene_LobbyLight leads to the two screens without Light in their names.
Scene runningMatchScreen(int lobby, bool superDraw) {
    if (lobby == Scene_LobbyLight) return superDraw ? Scene_SuperSorteio_PartidaLight : Scene_PartidaLight;
    return superDraw ? Scene_SuperSorteio_Partida : Scene_Partida;
}

}  // namespace

// The receivers get new objects instead of being emptied, so a screen that already shares the old
// ones keeps its match.
void LoadingData::forgetCarriedMatch() {
    preenchimentoEncerrado = false;
    totalDeCartelas = 0;
    horarioAtualStatic = 0;
    valoresTablesReceiver = std::make_shared<Tables>();
    rodadaDataReceiver = std::make_shared<rodadasList>();
    quadra_PremioDistribuido.clear();
    quina_PremioDistribuido.clear();
    cartela_PremioDistribuido.clear();
}

void LoadingData::onStart() {
    TV_TRUE_CEL_FALSE = isTelevision(stage().settings());
    stage().settings().set("changeLink", 1);
    actualScene = stage().screen();
    if (awaitsMatch(actualScene)) withdrawCarriedMatch();
    if (isWaitingRoom(actualScene)) start(WaitToDownload());
    if (isMatch(actualScene)) handToMatchScreen();
}

// The emptied table list is what handToMatchScreen recognises as no match carried.
void LoadingData::withdrawCarriedMatch() {
    totalDeCartelas = 0;
    valoresTablesReceiver->clear();
    ClearRodadasList();
}

// Blanks only the rows that the current total can have filled: with 7 cards the first 7 of each
// step, with 500 all 20. The total must therefore still be that of the stored match.
void LoadingData::ClearRodadasList() {
    preenchimentoEncerrado = false;
    if (totalDeCartelas <= 0) return;
    for (ball0xList& step : rodadaDataReceiver->bola) {
        step.bola_corrente = 0;
        std::fill_n(step.cartelas_rank.begin(), std::min(totalDeCartelas, rankingRows), dadosRankingList());
    }
}

void LoadingData::handToMatchScreen() {
    valoresTables = valoresTablesReceiver;
    rodadaData = rodadaDataReceiver;
    matchScreen->setPrizesPaid(quadra_PremioDistribuido, quina_PremioDistribuido, cartela_PremioDistribuido);
    // The test for an empty list must come first, since front() on an empty vector is undefined. A
    // text that is no whole number ends in the same exception as a missing match.
    const std::optional<int> accumulatedLimit =
        valoresTables->empty() ? std::nullopt : wholeNumber(valoresTables->front().numeroDasBolasAcumuladas);
    // The screen keeps its placeholders, and the watchdog takes it from here.
    if (!accumulatedLimit) throw std::runtime_error("no match was carried into this screen");
    matchScreen->setAcumulado(*accumulatedLimit);
    matchScreen->FillTableValues();
    matchScreen->CreateBallsList();
    preenchimentoEncerrado = true;
}

// Gives nothing for a replay whose ID is not purely digits: "812" becomes the path "replay/812",
// but "81a" or an empty ID yields no address.
std::optional<std::string> LoadingData::address() const {
    const Settings& settings = stage().settings();
    const std::string serverWord = settings.text("SVCODE");
    if (!isReplay) {
        return serverAddress(hosts, dataHost(TV_TRUE_CEL_FALSE), serverWord,
                             currentMatchPath(settings.integer("SVBD"), versionSent));
    }
    if (!isDigits(replayID)) return std::nullopt;
    return serverAddress(hosts, Host::replay, serverWord, "replay/" + replayID);
}

Task LoadingData::getData() {
    const std::optional<std::string> url = address();
    // The reply lives in this task's frame, so the view of its body stays valid while
    // processJsonData reads it.
    const HttpReply reply = co_await Download(stage(), url);
    if (!reply.failed()) {
        processJsonData(reply.body);
    } else if (!isReplay) {
        // A replay that fails is reported by the selection's own time-out.
        ErrorScreen_Controller::Instance->ErrorScreen_Situation_2("Houve um erro de conexão. Aguarde...");
    }
}

Task LoadingData::WaitToDownload() {
    co_await seconds(waitingRoomDelay);
    start(getData());
}

// A rejected document is not reported to the viewer here; the flag makes onFrame call retry from
// then on.
void LoadingData::processJsonData(std::string_view text) {
    if (intake->read(text, *this)) return;
    stopAllTasks();
    can_Call_Json_Again = true;
}

// With the match complete, the last branches run again on every frame, so whatever they call must
// tolerate repetition.
void LoadingData::onFrame(double frameTime) {
    if (PARTIDA_INICIADA_FIX == HandOff::waiting) waitForRunningMatch(frameTime);
    if (!awaitsMatch(actualScene)) return;
    if (can_Call_Json_Again) retry(frameTime);
    if (!preenchimentoEncerrado) {
        if (isWaitingRoom(actualScene) && stage().timeOnScreen() > longestInWaitingRoom) {
            stage().openScreen(lobbyOf(actualScene));
        }
        return;
    }

    if (isWaitingRoom(actualScene)) {
        openChest();
    } else if (isReplay) {
        handToReplay();
    } else {
        raiseReadyFlags();
    }
}

void LoadingData::waitForRunningMatch(double frameTime) {
    if (partidaIniciadaFix_Count >= 0) {
        partidaIniciadaFix_Count -= frameTime;
        return;
    }
    knob_Feedback->color = knobColor_LobbyTrying;
    if (isLobby(actualScene)) stage().openScreen(runningMatchScreen(actualScene, match_type == superDrawType));
    // Refilling the count sends the following frames back to counting down, so they do not request
    // the screen again.
    partidaIniciadaFix_Count = noSecondLoad;
}

void LoadingData::retry(double frameTime) {
    timer_Call_Json_Again -= frameTime;
    knob_Feedback->color = knobColor_LobbyError;
    // The count reaches 140 when the 140th retry starts, but this method runs again only if that
    // retry's document is rejected too. The reload is then requested on each frame until the timer
    // runs out.
    if (JSONError_ResetScene_Timeout == retriesBeforeReload) stage().openScreen(actualScene);
    if (timer_Call_Json_Again > 0) return;

    ++JSONError_ResetScene_Timeout;
    knob_Feedback->color = knobColor_LobbyTrying;
    start(getData());
    can_Call_Json_Again = false;
    // Later retries wait this long, whatever the first wait was.
    timer_Call_Json_Again = callJsonAgain_DefinedTime;
}

// Sets fixed values only, so being called on every frame leads to the same state.
void LoadingData::openChest() {
    superSorteio_bau_Animator->setInteger(anim::NextAnim, anim::chestOpens);
    superSorteio_Cortina->setInteger(anim::NextAnim, anim::curtainsClose);
    superSorteio_Coins->object().drawOrder = coinsDrawOrder;
    superSorteio_Coins->emitter.rate = coinsPerSecond;
    superSorteio_Coins->emitter.looping = false;
}

void LoadingData::handToReplay() {
    // onFrame arrives here on every frame once the replay is complete; this guard keeps
    // replayArrived to a single call.
    if (loadReplayFlag || knob_Feedback->color == knobColor_LobbyCompleted) return;
    knob_Feedback->color = knobColor_LobbyCompleted;
    replaySelection->replayArrived();
    loadReplayFlag = true;
}

// A scheduled match raises just the first flag and leaves the hand-off idle. A running one moves
// it from idle through flagsRaised to waiting, and waitForRunningMatch then takes over.
void LoadingData::raiseReadyFlags() {
    const std::string_view state = lobby->state();
    if (state == lobbyState::scheduled) CarregandoScenePartida::Instance->LOBBY_ONLY_Entrar_Na_Partida_1 = true;
    if (state != lobbyState::running) return;

    // The two steps are separate tests, not alternatives, so one frame can take both if the third
    // flag is already up.
    if (PARTIDA_INICIADA_FIX == HandOff::idle) {
        CarregandoScenePartida::Instance->LOBBY_ONLY_Entrar_Na_Partida_1 = true;
        lobby->raiseSecondReadyFlag();
        PARTIDA_INICIADA_FIX = HandOff::flagsRaised;
    }
    // Nothing lowers the first two flags again, so only the third can still be missing.
    if (PARTIDA_INICIADA_FIX == HandOff::flagsRaised && LOBBY_ONLY_Entrar_Na_Partida_3) {
        knob_Feedback->color = knobColor_LobbyError;
        PARTIDA_INICIADA_FIX = HandOff::waiting;
        // Set once, on entering the waiting state; setting it on every frame would keep the
        // countdown from ever ending.
        partidaIniciadaFix_Count = runningMatchWait;
    }
}

}  // namespace bingo
