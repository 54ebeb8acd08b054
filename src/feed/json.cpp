#include "feed/json.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "stage/strings.hpp"

namespace bingo {
namespace {

using Type = simdjson::dom::element_type;

// The server's documents are seven levels deep.
constexpr std::size_t deepestNesting = 64;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Touching fresh memory costs several times the parsing itself, so one parser is kept from document to document: about
// 4 MB after the largest match. A document beyond either of these limits takes its parser with it.
constexpr std::size_t usualBytes = 1'500'000;
constexpr std::size_t usualTokens = 400'000;

std::unique_ptr<simdjson::dom::parser>& spareParser() {
    thread_local std::unique_ptr<simdjson::dom::parser> spare;
    return spare;
}

// Null when there is no memory for it.
std::unique_ptr<simdjson::dom::parser> parserFor(std::size_t bytes) {
    if (spareParser() && bytes <= usualBytes) return std::move(spareParser());
    auto parser = std::make_unique<simdjson::dom::parser>();
    const std::size_t room = std::max(bytes, usualBytes);
    if (parser->allocate(room, deepestNesting) != simdjson::SUCCESS) return nullptr;
    if (parser->doc.allocate(room) != simdjson::SUCCESS) return nullptr;
    return parser;
}

template <class Number>
int toInt(Number value) {
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : 0;
}

// The cell that a key such as "g2" or "g2_flag" begins with.
std::optional<std::size_t> cellOf(std::string_view key) {
    if (key.size() < 2 || key[1] < '1' || key[1] >= '1' + cardRows) return std::nullopt;
    constexpr std::array<char, cardColumns> letters{'b', 'i', 'n', 'g', 'o'};
    for (std::size_t column = 0; column < letters.size(); ++column) {
        if (key[0] == letters[column]) return static_cast<std::size_t>(key[1] - '1') * cardColumns + column;
    }
    return std::nullopt;
}

}  // namespace

JsonValue JsonValue::operator[](std::string_view key) const {
    simdjson::dom::element member;
    if (!element_ || element_->at_key(key).get(member) != simdjson::SUCCESS) return {};
    return JsonValue(member);
}

std::vector<JsonValue> JsonValue::elements(std::size_t most) const {
    std::vector<JsonValue> found;
    simdjson::dom::array list;
    if (!element_ || element_->get(list) != simdjson::SUCCESS) return found;
    for (const simdjson::dom::element element : list) {
        if (found.size() == most) break;
        found.emplace_back(element);
    }
    return found;
}

std::optional<std::string> JsonValue::optionalText() const {
    if (!element_) return std::nullopt;
    switch (element_->type()) {
        case Type::STRING: return std::string(firstBytes(element_->get_string().value_unsafe(), longestText));
        case Type::INT64: return std::to_string(element_->get_int64().value_unsafe());
        case Type::UINT64: return std::to_string(element_->get_uint64().value_unsafe());
        // The shortest text that gives this number back, which up to fifteen digits is the one that the server wrote.
        case Type::DOUBLE: return fmt::format("{}", element_->get_double().value_unsafe());
        case Type::BOOL: return element_->get_bool().value_unsafe() ? "true" : "false";
        default: return std::nullopt;
    }
}

int JsonValue::integer() const {
    if (!element_) return 0;
    switch (element_->type()) {
        case Type::INT64: return toInt(element_->get_int64().value_unsafe());
        case Type::DOUBLE: return toInt(element_->get_double().value_unsafe());
        case Type::BOOL: return element_->get_bool().value_unsafe() ? 1 : 0;
        case Type::STRING:
            if (const auto whole = wholeNumber(element_->get_string().value_unsafe())) return *whole;
            return toInt(money().centavos / 100);
        default: return 0;
    }
}

Money JsonValue::money() const {
    return Money::fromDecimal(text()).value_or(Money());
}

bool JsonValue::flag() const {
    return integer() != 0 || text() == "true";
}

CardCells JsonValue::card() const {
    CardCells cells;
    forEachMember([&](std::string_view key, const JsonValue& value) {
        const std::optional<std::size_t> cell = cellOf(key);
        if (!cell) return;
        if (key.size() == 2) cells.numbers[*cell] = value.integer();
        if (key.substr(2) == "_flag") cells.flags[*cell] = value.integer();
    });
    return cells;
}

JsonDocument::JsonDocument(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    if (text.empty()) return;
    parser_ = parserFor(text.size());
    if (!parser_) return;
    simdjson::dom::element element;
    const bool parsed = parser_->parse(text.data(), text.size()).get(element) == simdjson::SUCCESS;
    if (parsed) root_ = JsonValue(element);
    // After a failure the count is not to be trusted, but no text has more tokens than bytes.
    const std::size_t tokens = parsed ? parser_->implementation->n_structural_indexes : text.size();
    usual_ = text.size() <= usualBytes && tokens <= usualTokens;
}

JsonDocument::~JsonDocument() {
    if (usual_) spareParser() = std::move(parser_);
}

}  // namespace bingo
