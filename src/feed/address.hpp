// The one rule by which every address on the operator's servers is built.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/settings.hpp"

namespace bingo {

// The operator's part of a host name.
struct HostWords {
    std::string leadingLabel = "www";
    std::string topLevelLabel = "localhost:8090";
    std::string mainLinkTV = "tv";
    std::string mainLinkCel = "cel";
    std::string replayHost = "replay";
};

enum class Host { television, phone, replay };

// By the stored device kind, "VEXTA".
bool isTelevision(const Settings& settings);

constexpr Host dataHost(bool television) {
    return television ? Host::television : Host::phone;
}

// The server word that adds no label to a host name.
inline constexpr std::string_view noSubDomain = "00";

// One or more letters, digits and hyphens: anything else in a host name could send a request elsewhere.
bool isServerWord(std::string_view word);

// Nothing, which fails a Download without a request, unless `serverWord` ("SVCODE") is one.
std::optional<std::string> serverAddress(const HostWords& words, Host host, std::string_view serverWord,
                                         std::string_view path);

// The same on the data host of this device, by its stored kind and server word.
std::optional<std::string> dataAddress(const HostWords& words, const Settings& settings, std::string_view path);

// "partida-corrente/25-1", for the lobby and the match feed alike.
std::string currentMatchPath(int venueId, std::string_view version);

}  // namespace bingo
