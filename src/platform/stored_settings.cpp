/*
 * Loads the settings from a flat TOML file on construction, and writes all of them back on each
 * save. Loading is all or nothing: parse fills a map of its own and throws at the first entry that
 * does not fit, so values_ never holds half a file.
 */
#include "platform/stored_settings.hpp"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace bingo::platform {
namespace {

constexpr const char* fileName = "settings.toml";
constexpr const char* damagedName = "settings.toml.damaged";

Settings::Values parse(const std::optional<std::string>& text) {
    if (!text) throw std::runtime_error("it cannot be read");
    Settings::Values values;
    for (const auto& [key, node] : toml::parse(*text)) {
        // value<int> would also convert a boolean or 3.0, which is_integer rules out. An integer
        // too large for an int gives no number and ends in the throw.
        if (const auto* word = node.as_string()) {
            values.emplace(key, word->get());
        } else if (const auto number = node.value<int>(); number && node.is_integer()) {
            values.emplace(key, *number);
        } else {
            throw std::runtime_error(fmt::format("{} is neither a text nor an integer", key.str()));
        }
    }
    return values;
}

}  // namespace

StoredSettings::StoredSettings(DataFolder& folder, Console& console) : folder_(folder) {
    if (!folder.exists(fileName)) return;
    try {
        values_ = parse(folder.read(fileName));
    } catch (const std::runtime_error& damage) {
        // With an error code a failed rename does not throw out of the constructor; it only
        // changes the message.
        std::error_code stuck;
        std::filesystem::rename(folder.pathOf(fileName), folder.pathOf(damagedName), stuck);
        console.failure(fmt::format("{} is damaged ({}) and {}", folder.pathOf(fileName).native(), damage.what(),
                                    stuck ? "is ignored" : fmt::format("was set aside as {}", damagedName)));
    }
}

void StoredSettings::save() {
    toml::table table;
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { table.insert(entry.first, value); }, entry.second);
    }
    std::ostringstream text;
    text << toml::toml_formatter(table, toml::format_flags::allow_unicode_strings) << '\n';
    folder_.write(fileName, text.str());
}

}  // namespace bingo::platform
