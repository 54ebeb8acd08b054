// Fuzzes the match's reader: a document is refused and changes nothing, or is a match that the screen can play.
#include "feed/match_feed.hpp"
#include "feed/screen_numbers.hpp"
#include "fuzz/harness.hpp"
#include "intake/match_reading.hpp"
#include "lobby/lobby_feed.hpp"

void bingo::fuzz::readAlone(std::string_view document) {
    static rodadasList store;
    const JsonDocument json(document);
    timeOfDay(json.root()["hora_atual"].text());
    for (const JsonValue& entry : json.root()["dados"].elements(2)) {
        const std::optional<partidaList> header = readHeader(entry["partida"]);
        if (!header) continue;
        tableTexts(*header);
        readDraw(entry["cartelas"], header->total_bolas_jogo, header->total_cartelas, store);
    }
}

void bingo::fuzz::show(rig::Rig& tv, std::string_view document) {
    // In this state the server's clock is read as well.
    DownloadLobbyData::Instance->hasPartida = lobbyState::scheduled;
    LoadingData& feed = *LoadingData::Instance;
    feed.processJsonData(document);
    if (!LoadingData::preenchimentoEncerrado) {
        static const rodadasList blank;
        require(feed.can_Call_Json_Again, "a refused document is not asked for again");
        require(*feed.rodadaData == blank && LoadingData::totalDeCartelas == 0, "a refused document has left a trace");
        return;
    }
    tv.frameTime = 4;
    tv.stage().openScreen(Scene_PartidaLight);
    tv.frame(0);
    constexpr double longestMatch = 30 * standin::secondsPerMinute;
    require(tv.waitForScreen(Scene_LobbyLight, longestMatch), "the match never ends");
}
