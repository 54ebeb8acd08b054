// A quick 64-bit digest that tells whether two things to draw are the same. Not for secrets.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "stage/color.hpp"
#include "stage/geometry.hpp"

namespace bingo {

// Folds its parts, in order, into one running 64-bit value. Each add overload breaks a part down
// until only integers remain, and these go through one mixing step. That step depends on the value
// so far, so the order of the parts counts.
class Fingerprint {
public:
    template <class... Parts>
    static std::uint64_t of(const Parts&... parts) {
        Fingerprint print;
        (print.add(parts), ...);
        return print.value_;
    }

private:
    void add(std::integral auto number) {
        value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        // Multiplying carries a change only to higher bits; this brings the upper half back down.
        value_ ^= value_ >> 32;
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void add(Enum choice) { add(static_cast<int>(choice)); }
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(Color color) { add(std::bit_cast<std::uint32_t>(color)); }
    void add(Vec2 point) {
        add(point.x);
        add(point.y);
    }
    // The length closes the text, so that "ab", "c" and "a", "bc" do not feed in the same
    // sequence.
    void add(std::string_view text) {
        for (const char letter : text) add(letter);
        add(text.size());
    }
    void add(const Gradient& gradient) {
        for (const auto& stop : gradient.stops) {
            add(stop.position);
            add(stop.color);
        }
        add(gradient.stops.size());
    }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

}  // namespace bingo
