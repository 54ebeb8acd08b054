/*
 * Supplies the fuzzing engine's mutator and entry point around the readAlone and show of each
 * fuzzer. An input that passes the reader may go on to a rig, and a failure on that rig's console
 * ends the process through fuzz::require.
 */
#include "fuzz/harness.hpp"

#include <iostream>

#include "feed/screen_numbers.hpp"
#include "lobby/lobby_feed.hpp"
#include "soak/mutation.hpp"

using namespace bingo;

void fuzz::require(bool holds, std::string_view otherwise) {
    if (holds) return;
    std::cerr << otherwise << '\n';
    std::abort();
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

// Most changes of bytes leave no JSON, so some of the changes are made member by member.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    standin::Dice dice(seed, 0);
    if (dice.below(2) == 0) return LLVMFuzzerMutate(data, size, room);
    std::string document(data, size);
    soak::mutateDocument(document, dice);
    // Copies at most `room` bytes and returns how many, so a document that has grown too long is
    // cut off.
    return document.copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view document(data, size);
    fuzz::readAlone(document);
    constexpr std::size_t inputsPerShow = 16;
    // Chosen by content and not by a counter, so the same bytes take the same path whatever ran
    // before them.
    if (std::hash<std::string_view>()(document) % inputsPerShow != 0) return 0;

    rig::Rig tv({.settings = rig::television(size % 2 == 0 ? rig::Layout::cloud : rig::Layout::classic),
                 .server = {.pastMatches = 0, .registered = false},
                 .firstScreen = Scene_LobbyLight});
    // No document of the server is to arrive.
    DownloadLobbyData::Instance->stopAllTasks();
    tv.http.latency = 1e9;
    fuzz::show(tv, document);
    for (const std::string& failure : tv.console.failures) fuzz::require(false, failure);
    return 0;
}
