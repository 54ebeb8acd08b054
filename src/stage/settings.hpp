// The settings store: integers and texts by key. This one lives in memory; the platform's also keeps them on disk.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace bingo {

class Settings {
public:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    virtual ~Settings() = default;

    bool has(std::string_view key) const { return values_.contains(key); }
    // 0 for a key that is absent or holds a text.
    int integer(std::string_view key) const;
    // Empty for a key that is absent or holds an integer.
    std::string text(std::string_view key) const;
    void set(std::string_view key, Values::mapped_type value);
    void clear();
    const Values& values() const { return values_; }

    // The stage calls this at the end of each frame, so what one frame stores is saved together or not at all.
    void commit();

protected:
    // Called only when something has changed.
    virtual void save() {}

    Values values_;

private:
    bool changed_ = false;
};

}  // namespace bingo
