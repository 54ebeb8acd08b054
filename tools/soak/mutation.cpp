/*
 * Damages a reply in place, with every choice drawn from the dice passed in. JSON text is changed
 * around positions just behind a key's colon, mostly so that it can still be parsed; other content
 * gets stray bytes or loses its end. Each change to a document searches for its position afresh,
 * because the one before may have shifted the text.
 */
#include "soak/mutation.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace bingo::soak {
namespace {

using standin::Dice;

constexpr std::string_view keyEnd = "\":";

// Each entry is a complete JSON value, quotes included, so it can stand wherever a value may.
std::string oddValue(Dice& dice) {
    // clang-format off
    static const std::vector<std::string> values{
        "null", "true", "false", "[]", "{}", "[{}]", "[null]", "0", "1", "-1", "2", "7", "89", "90", "91", "0.005",
        "2147483647", "-2147483648", "99999999999999999", "1e308", "-1e308", R"("")", R"(" ")", R"("0")", R"("1")",
        R"("2")", R"("false")", R"("---")", R"("--")", R"("9.999.99")", R"("quadra")", R"("SUPER SORTEIO")",
        R"("00:00:00")", R"("99:99:99")", R"("31/02/2026")", R"("2026-03-14 23:59:59")", R"("9999-99-99 99:99:99")",
        R"("\u0000\n\n\t\r{}%s")", R"("\u202e\ud83c\udfb1\u4e2d\u0301\u0301\ufeff")", R"("\u200b")", R"("çãõé-çãõé-çãõé")",
        '"' + std::string(400, 'W') + '"', '"' + std::string(400, '9') + '"'};
    // clang-format on
    return dice.pick(values);
}

// The rankings are nearly all of the text, so most of the picks go to what lies before them.
std::size_t anyValue(const std::string& json, Dice& dice) {
    // A key that is missing gives npos, which the minimum turns into the end of the enclosing
    // region. So no region ends before it begins.
    const std::size_t head = std::min(json.find("\"bolas_sorteadas\""), json.size());
    const std::size_t winners = std::min(json.find("\"ganhadores_ultima_partida\""), head);
    const std::size_t header = std::min(json.find("\"partida\""), head);
    const std::array<std::pair<std::size_t, std::size_t>, 5> regions{
        {{0, std::min<std::size_t>(400, head)}, {0, winners}, {0, head}, {header, head}, {0, json.size()}}};
    const auto [from, to] = dice.pick(regions);
    // Only the start of the search lies in the region; the key found may lie beyond it. With no
    // key left, npos is passed on.
    const std::size_t found = json.find(keyEnd, from + static_cast<std::size_t>(dice.below(to - from + 1)));
    return found == std::string::npos ? found : found + keyEnd.size();
}

// The old value stays behind under a key that nobody reads.
std::string displacing(Dice& dice) {
    // Put before the 5 in {"a":5}, null gives {"a":null,"_":5}.
    return oddValue(dice) + R"(,"_":)";
}

void replaceAllOfKey(std::string& json, std::size_t value, Dice& dice) {
    // Steps over the closing quote to find the opening one: in {"ab":5} the value is at 6, the
    // search runs back from 3 and stops at 1, and the key is "ab": with quotes and colon.
    const std::size_t start = json.rfind('"', value - keyEnd.size() - 1);
    const std::string key = json.substr(start, value - start);
    const std::string filler = displacing(dice);
    std::string changed;
    std::size_t done = 0;
    // Searches the untouched text and builds the result apart, so filler is never searched and
    // positions stay true.
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, done)) {
        changed.append(json, done, at + key.size() - done).append(filler);
        done = at + key.size();
    }
    json = changed.append(json, done);
}

void changeDigit(std::string& json, std::size_t value, Dice& dice) {
    constexpr std::size_t longestValue = 20;
    // Starts up to 19 characters into the value, so the digit may belong to something after a
    // short value.
    const std::size_t at = json.find_first_of("0123456789", value + static_cast<std::size_t>(dice.below(longestValue)));
    if (at != std::string::npos) json[at] = static_cast<char>('0' + dice.below(10));
}

}  // namespace

void mutateDocument(std::string& json, Dice& dice) {
    if (!json.starts_with("{\"")) return;
    for (int left = dice.between(1, 4); left > 0; --left) {
        const std::size_t value = anyValue(json, dice);
        // A miss still uses up one of the turns.
        if (value == std::string::npos) continue;
        switch (dice.below(5)) {
            // Renames the key, "ab" to "ab_", so that a reader finds the member missing. Of the
            // five outcomes, two fall to the default below.
            case 0: json.insert(value - keyEnd.size(), "_"); break;
            case 1: replaceAllOfKey(json, value, dice); break;
            case 2: changeDigit(json, value, dice); break;
            default: json.insert(value, displacing(dice));
        }
    }
}

void mutateBytes(std::string& bytes, Dice& dice) {
    if (bytes.empty()) return;
    // The new length is below the old one, so at least one byte goes, and possibly all. The check
    // for empty input above keeps the dice from a range of zero.
    if (dice.below(3) == 0) return bytes.resize(static_cast<std::size_t>(dice.below(bytes.size())));
    for (int left = dice.between(1, 4); left > 0; --left) {
        // Headers come first.
        const std::size_t reach = dice.below(2) == 0 ? std::min<std::size_t>(bytes.size(), 64) : bytes.size();
        const auto at = static_cast<std::size_t>(dice.below(reach));
        bytes[at] = static_cast<char>(dice.below(256));
    }
}

}  // namespace bingo::soak
