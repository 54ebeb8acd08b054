/*
 * Turns a TOML file into a Config by way of a table of sections and keys. Each entry pairs a check
 * with a function that writes through a reference into the Config being filled, so that object
 * must stay alive and in place while the table is in use. readConfig walks what the file contains,
 * not the table, so an absent key leaves its default untouched. The first problem throws with
 * file, line and reason, and the caller then gets no half-filled Config.
 */
#include "app/config_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace bingo::app {
namespace {

// Stores a value, or gives false for one that is not what it should be.
struct Field {
    const char* mustBe;
    // May already have overwritten its target when it gives false; readConfig then throws, so the
    // bad value goes no further.
    std::function<bool(const toml::node&)> store;
};
using Sections = std::map<std::string_view, std::map<std::string_view, Field>>;

bool isAnything(std::string_view /*text*/) {
    return true;
}

// An empty text passes. The letter is unsigned because std::isalnum is undefined for the negative
// values that UTF-8 bytes have in a signed char.
bool isTag(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '-' || letter == '_' || letter == '.';
    });
}

// The added dots make an empty label show up as "..": "a.b" becomes ".a.b." and passes, while ".a"
// becomes "..a." and the empty text "..", so both fail.
bool isHostPart(std::string_view text) {
    return isTag(text) && ("." + std::string(text) + ".").find("..") == std::string::npos;
}

// Port stays 0 when nothing is parsed or the number does not fit, so an empty text and "70000"
// both fail. "80x" fails because parsing stops before the end.
bool isPort(std::string_view text) {
    std::uint16_t port = 0;
    return std::from_chars(text.begin(), text.end(), port).ptr == text.end() && port > 0;
}

// "localhost:8090" is checked as "localhost" and "8090". A second colon falls into the port part
// and fails there.
bool isHostEnding(std::string_view text) {
    const std::size_t colon = text.find(':');
    return isHostPart(text.substr(0, colon)) && (colon == std::string_view::npos || isPort(text.substr(colon + 1)));
}

Field text(std::string& target, const char* mustBe = "a text in quotes", bool (*valid)(std::string_view) = isAnything) {
    return {mustBe, [&target, valid](const toml::node& node) {
                target = node.value_or(std::string());
                return node.is_string() && valid(target);
            }};
}

Field hostPart(std::string& target) {
    return text(target, "a part of a host name in quotes", isHostPart);
}

Field tag(std::string& target) {
    return text(target, "a text in quotes of letters, digits, '.', '-' and '_'", isTag);
}

// -1 marks a value that does not fit an int, such as 3000000000. The is_integer test is still
// needed, since value_or may convert a float such as 2.0.
Field number(int& target) {
    return {"a whole number from 0 to 2147483647", [&target](const toml::node& node) {
                target = node.value_or(-1);
                return node.is_integer() && target >= 0;
            }};
}

// An unknown word also sets wizard, but the false result rejects it. Start::phone cannot be chosen
// from the file.
Field setup(Config::Start& target) {
    return {R"("wizard" or "form")", [&target](const toml::node& node) {
                const auto word = node.value_or(std::string_view());
                target = word == "form" ? Config::Start::form : Config::Start::wizard;
                return word == "form" || word == "wizard";
            }};
}

Sections fieldsOf(Config& config) {
    Config::Server& server = config.server;
    return {
        {"server",
         {{"leading_label", hostPart(server.hosts.leadingLabel)},
          {"top_level_label",
           text(server.hosts.topLevelLabel, "the end of a host name in quotes, with or without a port", isHostEnding)},
          {"tv_host", hostPart(server.hosts.mainLinkTV)},
          {"phone_host", hostPart(server.hosts.mainLinkCel)},
          {"replay_host", hostPart(server.hosts.replayHost)},
          {"match_version", tag(server.matchVersion)},
          {"lobby_version", tag(server.lobbyVersion)}}},
        {"device", {{"setup", setup(config.start)}, {"money_symbol", text(config.moneySymbol)}}},
        {"phone",
         {{"server_word", text(config.phone.serverWord, "letters, digits and hyphens in quotes", isServerWord)},
          {"venue_id", number(config.phone.venueId)},
          {"country", number(config.phone.country)}}},
        {"cryptotest",
         {{"digest_password", text(config.cryptoTest.digestPassword)},
          {"plain_password", text(config.cryptoTest.plainPassword)}}},
    };
}

[[noreturn]] void reject(const std::filesystem::path& file, const toml::source_region& place, std::string_view why) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.native(), place.begin.line, why));
}

toml::table parse(const std::filesystem::path& file) {
    try {
        return toml::parse_file(file.native());
    } catch (const toml::parse_error& error) {
        reject(file, error.source(), error.description());
    }
}

}  // namespace

Config readConfig(const std::filesystem::path& file) {
    Config config;
    const Sections sections = fieldsOf(config);
    // The loop keeps the parsed table alive to its end, so the names, keys and nodes stay valid
    // throughout.
    for (const auto& [name, section] : parse(file)) {
        // A key written above the first section header arrives here as a node that is not a table.
        if (!section.is_table()) reject(file, name.source(), fmt::format("unknown key {}", name.str()));
        const auto fields = sections.find(name.str());
        if (fields == sections.end()) reject(file, name.source(), fmt::format("unknown section [{}]", name.str()));

        for (const auto& [key, value] : *section.as_table()) {
            const std::string fullKey = fmt::format("{}.{}", name.str(), key.str());
            const auto found = fields->second.find(key.str());
            if (found == fields->second.end()) reject(file, key.source(), "unknown key " + fullKey);
            const Field& field = found->second;
            if (!field.store(value)) reject(file, key.source(), fullKey + " must be " + field.mustBe);
        }
    }
    return config;
}

}  // namespace bingo::app
