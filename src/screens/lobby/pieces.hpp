// The pieces of the lobby screen. Each adds its objects and hands their widgets to the lobby's components.
#pragma once

#include "feed/navigation.hpp"
#include "lobby/background.hpp"
#include "lobby/captions.hpp"
#include "lobby/central_panel.hpp"
#include "lobby/charity_pictures.hpp"
#include "lobby/countdown.hpp"
#include "lobby/curtains.hpp"
#include "lobby/featured_matches.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/side_tab.hpp"
#include "lobby/winners.hpp"
#include "screens/kit/kit.hpp"

namespace bingo::lobby {

// The components, all on one object and in the order of their steps. They last as long as the screen, so a binding may
// hold a plain reference to any of them.
struct Lobby {
    const Screen& screen;
    Object& root;
    bool cloud;
    kit::Look look;
    kit::Detail detail;

    CarregandoScenePartida& routing;
    DownloadLobbyData& feed;
    LateralTab_DataManipulation& tab;
    Timer_Controller& timer;
    CentralTables_Controller& cycle;
    HistoryFlux& history;
    PartidasDestaque_Controller& featured;
    ChangeONGScreen& pictures;
    BackgroundSprite_Controller& background;
    AbrirCortinas& curtains;
    LobbyLocalize& captions;
};

// The frame in which the panels of the cycle take turns. The boxes are in its own units.
struct CentralFrame {
    Object& root;
    Box heading;
    TextStyle headingStyle;
    Box body;
};

void addBackdrop(const Lobby& lobby);
// Gives the centre of the dial.
Vec2 addDial(const Lobby& lobby);
void addLogos(const Lobby& lobby);
void addSideTab(const Lobby& lobby);

void addDonationPanel(const Lobby& lobby, const CentralFrame& frame);
void addWinnersPanel(const Lobby& lobby, const CentralFrame& frame);
void addFeaturedPanel(const Lobby& lobby, const CentralFrame& frame);

// The two ways to list the winners, and the cloud layout's table of the next match.
void addWinnerLines(const Lobby& lobby, Object& list);
void addWinnersTable(Object& list);
void addNextMatchTable(const Lobby& lobby, Object& texts);

// These two go on `front`, which lies over the rest of the lobby.
void addCurtains(const Lobby& lobby, Object& front);
void addClosingCountdown(const Lobby& lobby, Object& front, Vec2 dialCentre);

// Five balls that spell BINGO along the width of the box.
Object& addBingoBalls(Object& parent, const Box& box);

}  // namespace bingo::lobby
