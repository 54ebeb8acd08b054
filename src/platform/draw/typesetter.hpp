// Paints a label's text, with its sheen, outline and shadow, at the exact size at which it is shown.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "platform/draw/texture.hpp"
#include "stage/widgets.hpp"

namespace bingo::platform {

class Typesetter {
public:
    // Throws if a font is missing.
    explicit Typesetter(const std::filesystem::path& fontFolder);
    ~Typesetter();

    // Opaque whatever the alpha of the label's colour. `box` is in layout units, `scale` in pixels a unit.
    Texture paint(const Label& label, Vec2 box, double scale);

private:
    class Font;
    std::array<std::unique_ptr<Font>, 4> fonts_;
};

}  // namespace bingo::platform
