// The lobby feed: polls the server, turns each document into the state of the lobby, and in the last seconds before a
// match hands over to the match feed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "feed/address.hpp"
#include "feed/lobby_state.hpp"
#include "feed/neighbours.hpp"
#include "lobby/lobby_records.hpp"
#include "stage/widgets.hpp"

namespace bingo {

class DownloadLobbyData : public Component, public FeedLobby {
public:
    // The download that is due again after missing data.
    struct Retry {
        bool can_Call_Json_Again = false;
        // Its first value is the wait before the first retry.
        double timer_Call_Json_Again = 0;
        int callJsonAgain_DefinedTime = 0;
        Color knobColor_LobbyTrying;
        Color knobColor_LobbyError;
    };
    // What has become of the countdown text in the last seconds.
    enum CountdownText : int { untouched = 0, hidden = 1, shownAgain = 2 };

    static inline Ref<DownloadLobbyData> Instance;

    void onStart() override;
    void onFrame(double frameTime) override;
    std::string_view state() const override { return hasPartida; }
    void raiseSecondReadyFlag() override;

    // A full load and a refresh, not yet started. A refresh leaves the media, the winners and the curtains alone.
    Task getData() override;
    Task getData_Update();
    std::optional<std::string> address() const;
    // On missing data these stop the component's tasks and raise their retry; what they had written by then stays.
    // They read any document; the two tasks above hand them only the replies that may still change the lobby.
    void ProcessJson_LobbyData(std::string_view text);
    void ProcessJson_LobbyData_Update(std::string_view text);

    // Screen data.
    HostWords hosts;
    std::string versionSent;
    std::string moneySymbol;
    bool Not_Download_NextMatches = false;
    Retry fullLoadRetry;
    Retry refreshRetry;
    int timeToRefreshJson_Total = 0;
    // The lobby refreshes while at least this much time is left. It should be above 12.
    int timeToRefreshJson_Limit = 0;
    Ref<Image> knob_Feedback;
    Color knobColor_LobbyCompleted;
    // Says that there is no match.
    Ref<Label> Match_Counter;
    Ref<Label> lateralTab_Lights;
    Ref<Object> lateralTab_Texts;

    bool TV_TRUE_CEL_FALSE = false;
    std::string serverPath;
    int barID = 0;
    double timeToRefreshJson = 0;
    bool callPartidaJson_OnlyOneTime = false;
    CountdownText timerTransparencyFix = untouched;
    bool countdownStartFlag = false;

    std::string hasPartida;
    int hasPartida_ID = 0;
    // The statuses of the second to fifth next matches, as of the last document that had a scheduled one.
    std::array<std::string, 4> hasPartida_Further;
    std::array<std::string, 3> hasPartidaDestaque;

private:
    // Counts the refreshes in flight, for as long as the task that holds it lives.
    class InFlight {
    public:
        explicit InFlight(int& count) : count_(count) { ++count_; }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
        ~InFlight() { --count_; }

    private:
        int& count_;
    };

    // The lobby has decided on the match: the final seconds have begun, or a running match was announced. From then on
    // no reply, nor the failure of one, changes it.
    bool hasDecided() const;
    // Whether a document that came for the download that took `ticket` may be read: not once the lobby has decided,
    // and not after a document for a later download. Only a document that is read counts.
    bool takesReply(int ticket);
    bool retryIsDue(Retry& retry, double frameTime);
    void refreshInTime(double frameTime);
    void runLastSeconds();
    void startClosingCountdown();

    // Those that give false have met missing data.
    bool loadInFull(const JsonDataLobbyClass& document);
    bool refresh(const JsonDataLobbyClass& document);
    void armRetry(Retry& retry);
    bool readLinks(const lobbyDadosList& entry);
    bool readState(const lobbyDadosList& entry);
    void announceRunningMatch();
    void showMatches(bool any);
    bool writeNextMatches(const lobbyDadosList& entry);
    void writeFeatured(const lobbyDadosList& entry);
    void restartSideTab();

    // Each download of the document takes the next ticket.
    int ticketsGiven_ = 0;
    int newestTicketRead_ = 0;
    int refreshesInFlight_ = 0;
    // Once set, only the hand-over or a reload leads on.
    bool runningMatchAnnounced_ = false;
};

}  // namespace bingo
