// Writes the documents from which the fuzzers start into a folder: the stand-in server's, as small as it makes them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "standin/server.hpp"

int main(int argc, char** argv) {
    using namespace bingo::standin;
    if (argc != 2) {
        std::cerr << "Usage: bingo-fuzz-seeds FOLDER\n";
        return 2;
    }
    const GameWish small{.cards = 1, .balls = 15};
    // Each name becomes a file name. In "before-midnight" the match starts 180 seconds after
    // 23:58:00 on 31 December, which is 00:01:00 in the next year.
    const std::map<std::string, Options> seeds{
        {"scheduled", {.firstMatchIn = 120, .game = small}},
        {"about-to-start", {.start = {2026, 3, 14, 20, 29, 40}, .firstMatchIn = 10, .game = small}},
        {"running", {.firstMatchIn = 0, .game = small}},
        {"super-draw", {.superEvery = 1, .game = {.cards = 3, .balls = 20, .winners = {2, 1, 2}}}},
        {"before-midnight", {.start = {2026, 12, 31, 23, 58, 0}, .firstMatchIn = 180, .game = {.winners = {6, 6, 6}}}},
        {"no-match", {.pastMatches = 0, .registered = false, .game = small, .featured = {}}}};

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, options] : seeds) {
        // Each document comes from a fresh server asked at time 0, so no seed depends on the one
        // before. The unnamed stream is closed at the end of the statement, which completes the
        // file.
        std::ofstream(folder / (name + ".json")) << Server(options).handle("partida-corrente/25-1", 0).body;
    }
}
