// The words that the lobby's `hasPartida` takes. It is a text, since a status that we do not know stays as it came.
#pragma once

#include <string_view>

namespace bingo::lobbyState {

inline constexpr std::string_view noData = "no data";
inline constexpr std::string_view scheduled = "PARTIDA_NÃO_INICIADA";
inline constexpr std::string_view running = "PARTIDA_INICIADA";
inline constexpr std::string_view notRegistered = "PARTIDA_NÃO_CADASTRADA";

}  // namespace bingo::lobbyState
