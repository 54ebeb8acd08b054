// What an image can show: a piece of art, a shape drawn to measure, or pixels made at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/color.hpp"
#include "stage/geometry.hpp"

namespace bingo {

// Pixels as 0xAARRGGBB with the colour multiplied by the alpha, row after row.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Whoever changes the pixels of a bitmap that is on show raises this.
    std::uint64_t revision = 0;
};

// A soft copy behind a plate, reaching outside its box. A bright one that does not drop is a glow.
struct Shadow {
    Color color = transparent;
    double blur = 0;
    double drop = 0;
};

// A rounded rectangle; with a large radius, a pill or a disc. Gradients run from its top to its bottom.
struct Plate {
    double radius = 0;
    Gradient fill = white;
    // The border lies inside the box.
    double border = 0;
    Gradient edge = white;
    // A thin line on both sides of the border.
    Color keyline = transparent;
    Shadow shadow = {};
    // For a title bar: the two lower corners, where they differ from the upper ones.
    std::optional<double> lowerRadius = std::nullopt;
};

// A white ring with round ends that runs clockwise from the top through `sweep` of a full turn.
struct Arc {
    double thickness = 10;
    double sweep = 1;
};

// Cheap to copy and to compare. An empty one draws nothing.
class Sprite {
public:
    using Source = std::variant<std::string, Plate, Arc, std::shared_ptr<const Bitmap>>;

    Sprite() = default;
    // Art by its name under assets/art, without the ending: "ball/red".
    Sprite(const char* art) : Sprite(std::string(art)) {}
    Sprite(std::string art);
    Sprite(Plate plate);
    Sprite(Arc arc);
    explicit Sprite(std::shared_ptr<const Bitmap> bitmap);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return key_ == other.key_; }
    std::uint64_t key() const { return key_; }
    // The source if it is of that kind, else null.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(source_.get());
    }

private:
    std::uint64_t key_ = 0;
    std::shared_ptr<const Source> source_;
};

}  // namespace bingo
