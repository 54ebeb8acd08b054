// The pieces of a match document, read into records. Each gives nothing where the document is broken.
#pragma once

#include <optional>
#include <string_view>

#include "feed/json.hpp"
#include "feed/match_records.hpp"

namespace bingo {

// Needs `id_partida`, and a whole number for `bola_acumulado`.
std::optional<partidaList> readHeader(const JsonValue& partida);

valoresDasTabelas tableTexts(const partidaList& header);

// Seconds since midnight, from a text such as "2020-05-17 21:04:09". Only the six digits of the time are looked at.
std::optional<int> timeOfDay(std::string_view serverTime);

enum class DrawReading { complete, broken, firstRowsMissing };

// Fills the first `balls` steps of a blank store, with up to `rows` card rows each.
DrawReading readDraw(const JsonValue& cartelas, int balls, int rows, rodadasList& store);

}  // namespace bingo
