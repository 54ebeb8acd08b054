// The match feed: downloads a match, retries, carries it across the change of screen and hands it over.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/address.hpp"
#include "feed/anim.hpp"
#include "feed/match_records.hpp"
#include "feed/neighbours.hpp"
#include "stage/animator.hpp"
#include "stage/particles.hpp"
#include "stage/widgets.hpp"

namespace bingo {

namespace anim {
inline constexpr int chestOpens = 1;
}  // namespace anim

class LoadingData : public Component {
public:
    using Tables = std::vector<valoresDasTabelas>;

    // The hand-off from a lobby into a match that is already running.
    enum class HandOff { idle = 0, flagsRaised = 1, waiting = 8 };

    static inline Ref<LoadingData> Instance;

    // The carried match: all that outlives a screen. The receivers share the objects of the feed that read it.
    static inline bool preenchimentoEncerrado = false;
    static inline int totalDeCartelas = 0;
    // The server's time of day in seconds, as last read in a lobby.
    static inline double horarioAtualStatic = 0;
    static inline std::shared_ptr<Tables> valoresTablesReceiver = std::make_shared<Tables>();
    static inline std::shared_ptr<rodadasList> rodadaDataReceiver = std::make_shared<rodadasList>();
    static inline std::string quadra_PremioDistribuido;
    static inline std::string quina_PremioDistribuido;
    static inline std::string cartela_PremioDistribuido;
    // Puts all of that back as it is when the program starts.
    static void forgetCarriedMatch();

    void onStart() override;
    void onFrame(double frameTime) override;

    // One download, not yet started. It belongs to the component that starts it.
    Task getData();
    Task WaitToDownload();
    // Either the match is complete afterwards, or a retry is pending and nothing else has changed.
    void processJsonData(std::string_view text);
    static void ClearRodadasList();

    // Screen data.
    Ref<FeedIntake> intake;
    Ref<FeedLobby> lobby;
    Ref<FeedMatchScreen> matchScreen;
    Ref<FeedReplaySelection> replaySelection;
    HostWords hosts;
    std::string versionSent;
    bool isReplay = false;
    int qtdCartelasInGame = rankingRows;
    int callJsonAgain_DefinedTime = 0;
    // Its first value is the wait before the first retry.
    double timer_Call_Json_Again = 0;
    Ref<Image> knob_Feedback;
    Color knobColor_LobbyCompleted;
    Color knobColor_LobbyTrying;
    Color knobColor_LobbyError;
    // Of the waiting rooms only.
    Ref<Particles> superSorteio_Coins;
    Ref<Animator> superSorteio_bau_Animator;
    Ref<Animator> superSorteio_Cortina;

    // This screen's match. Entry 0 of the tables is the one used; a match screen that was given none has no entry.
    std::shared_ptr<Tables> valoresTables = std::make_shared<Tables>(1);
    std::shared_ptr<rodadasList> rodadaData = std::make_shared<rodadasList>();
    std::string match_type;
    std::string horario_PartidaBegunAlready;
    int actual_b_Total = 0;

    bool TV_TRUE_CEL_FALSE = false;
    int actualScene = 0;
    std::string replayID;
    bool loadReplayFlag = false;
    // The third ready flag: a document has been read completely in this screen.
    bool LOBBY_ONLY_Entrar_Na_Partida_3 = false;
    // A retry is pending.
    bool can_Call_Json_Again = false;
    // The retries started in this screen.
    int JSONError_ResetScene_Timeout = 0;
    HandOff PARTIDA_INICIADA_FIX = HandOff::idle;
    double partidaIniciadaFix_Count = 0;

private:
    std::optional<std::string> address() const;
    void withdrawCarriedMatch();
    void handToMatchScreen();
    void waitForRunningMatch(double frameTime);
    void retry(double frameTime);
    void openChest();
    void handToReplay();
    void raiseReadyFlags();
};

}  // namespace bingo
