// Fuzzes the lobby's reader: a document as a full load and as a refresh, and the panels that it then fills.
#include "feed/screen_numbers.hpp"
#include "fuzz/harness.hpp"
#include "lobby/lobby_feed.hpp"

void bingo::fuzz::readAlone(std::string_view document) {
    readLobbyDocument(document);
}

void bingo::fuzz::show(rig::Rig& tv, std::string_view document) {
    // Long frames, to get round the central panel's whole cycle in few.
    tv.frameTime = 4;
    DownloadLobbyData::Instance->ProcessJson_LobbyData(document);
    tv.advance(16);
    if (isLobby(tv.screen())) DownloadLobbyData::Instance->ProcessJson_LobbyData_Update(document);
    tv.advance(80);
}
