// Lenient reading of the server's JSON. One document serves the lobby and the match feed, which disagree about types:
// so a number or boolean reads as its text, a numeric text as its number, and null as absent.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "feed/match_records.hpp"
#include "feed/numbers.hpp"

namespace bingo {

// A view into a JsonDocument, which must outlive it. Nothing here throws: what is missing, or cannot be read as the
// kind asked for, is absent and gives empty text, 0 or false.
class JsonValue {
public:
    // In bytes. A longer text is cut, between two letters.
    static constexpr std::size_t longestText = 256;

    JsonValue() = default;
    explicit JsonValue(simdjson::dom::element element) : element_(element) {}

    bool isRecord() const { return element_ && element_->is_object(); }
    bool isList() const { return element_ && element_->is_array(); }

    // Keys are matched exactly, case included.
    JsonValue operator[](std::string_view key) const;
    // The first `most` elements of a list.
    std::vector<JsonValue> elements(std::size_t most) const;
    // Calls visit(key, value) for each member of a record: one pass, where each look-up by key would make its own.
    template <class Visit>
    void forEachMember(const Visit& visit) const {
        simdjson::dom::object record;
        if (!element_ || element_->get(record) != simdjson::SUCCESS) return;
        for (const simdjson::dom::key_value_pair member : record) visit(member.key, JsonValue(member.value));
    }

    // For where an absent text differs from an empty one.
    std::optional<std::string> optionalText() const;
    std::string text() const { return optionalText().value_or(""); }
    // A fraction is dropped; true is 1.
    int integer() const;
    Money money() const;
    // True for true, "true", and any number but 0.
    bool flag() const;
    // Of a record with the keys b1 to o3 and b1_flag to o3_flag.
    CardCells card() const;

private:
    std::optional<simdjson::dom::element> element_;
};

// Parsing takes about four times the text's size in memory: read a document and let it go.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Absent if the text is no JSON, or is nested beyond all reason.
    JsonValue root() const { return root_; }

private:
    std::unique_ptr<simdjson::dom::parser> parser_;
    JsonValue root_;
    bool usual_ = false;
};

}  // namespace bingo
