// What the viewer did in one frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "stage/geometry.hpp"

namespace bingo {

// clang-format off
enum class Key {
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    submit, back, up, down, left, right, space, erase,
    b, c, d, e, i, p, u,
};
// clang-format on

constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::digit0) + digit);
}

class Input {
public:
    Input() = default;
    Input(std::initializer_list<Key> keys) {
        for (const Key key : keys) keys_ |= bit(key);
    }

    // The key went down in this frame.
    bool pressed(Key key) const { return (keys_ & bit(key)) != 0; }
    // The same, and nothing later in the frame sees the press.
    bool take(Key key) {
        const bool was = pressed(key);
        keys_ &= ~bit(key);
        return was;
    }
    // Everything later in the frame sees the press.
    void press(Key key) { keys_ |= bit(key); }

    // Characters from a keyboard, in UTF-8.
    std::string typed;
    std::optional<Vec2> touch;

private:
    static constexpr std::uint32_t bit(Key key) { return 1U << static_cast<int>(key); }
    std::uint32_t keys_ = 0;
};

}  // namespace bingo
