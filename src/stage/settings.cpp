/*
 * Keeps typed values in one map and remembers whether anything changed, so that a commit without a
 * change saves nothing.
 */
#include "stage/settings.hpp"

#include <utility>

namespace bingo {
namespace {

template <class T>
T valueOr(const Settings::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // get_if gives null when the key holds the other type, so a mismatch reads like an absent key.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

int Settings::integer(std::string_view key) const {
    return valueOr<int>(values_, key);
}

std::string Settings::text(std::string_view key) const {
    return valueOr<std::string>(values_, key);
}

void Settings::set(std::string_view key, Values::mapped_type value) {
    const auto found = values_.find(key);
    // An equal value leaves the flag alone. The number 5 and the text "5" differ, since variants
    // compare their kind first.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Settings::clear() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

void Settings::commit() {
    if (std::exchange(changed_, false)) save();
}

}  // namespace bingo
