/*
 * Builds server addresses from the operator's host words, the kind of host and a server word.
 * dataAddress takes the last two from the stored settings and leaves the rest to serverAddress,
 * where the server word is checked before it enters a host name.
 */
#include "feed/address.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "stage/strings.hpp"

namespace bingo {
namespace {

const std::string& hostWord(const HostWords& words, Host host) {
    if (host == Host::replay) return words.replayHost;
    return host == Host::television ? words.mainLinkTV : words.mainLinkCel;
}

}  // namespace

bool isTelevision(const Settings& settings) {
    return settings.integer("VEXTA") != 0;
}

// The ranges are spelled out so that accented letters fail whatever the locale.
bool isServerWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || isDigit(letter) || letter == '-';
    });
}

std::optional<std::string> serverAddress(const HostWords& words, Host host, std::string_view serverWord,
                                         std::string_view path) {
    if (!isServerWord(serverWord)) return std::nullopt;
    const std::string subDomain = serverWord == noSubDomain ? "" : fmt::format("{}.", serverWord);
    return fmt::format("http://{}.{}{}.{}/{}", words.leadingLabel, subDomain, hostWord(words, host),
                       words.topLevelLabel, path);
}

std::optional<std::string> dataAddress(const HostWords& words, const Settings& settings, std::string_view path) {
    return serverAddress(words, dataHost(isTelevision(settings)), settings.text("SVCODE"), path);
}

std::string currentMatchPath(int venueId, std::string_view version) {
    return fmt::format("partida-corrente/{}-{}", venueId, version);
}

}  // namespace bingo
