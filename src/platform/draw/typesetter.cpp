/*
 * Turns a label into a bitmap in three stages: layout, ink and colour. `paint` has the lines
 * broken and sized, renders them run by run into `Mask`s of one byte a pixel, joins these with
 * `merged`, and then prints shadow, outline and face over one another. Measuring and drawing both
 * go through `forEachRun`, so a line takes the same room in the layout as on the bitmap. Layout is
 * in the label's units, and everything after it is in pixels from the top-left corner of the box.
 * A `Font` keeps the size it was last set to, and sets it anew before it measures or renders.
 */
#include "platform/draw/typesetter.hpp"

#include <bit>

#include <SDL_ttf.h>

#include "platform/sdl.hpp"
#include "stage/strings.hpp"
#include "stage/text_layout.hpp"

namespace bingo::platform {
namespace {

// Only for labels without an outline; an outlined one casts its shadow in the outline's own
// colour.
constexpr Color plainShadow = black.withAlpha(0.45);

// The coverage of some ink over an area of the label's box.
class Mask {
public:
    // All coverage starts at 0. `right` and `bottom` lie just outside the area.
    explicit Mask(const PixelRect& where)
        : area(where), values_(static_cast<std::size_t>(where.width()) * where.height()) {}

    // Its first value is that of `area.left`.
    std::uint8_t* row(int y) { return &values_[static_cast<std::size_t>(y - area.top) * area.width()]; }
    const std::uint8_t* row(int y) const { return &values_[static_cast<std::size_t>(y - area.top) * area.width()]; }

    // Takes in `other`, moved by (dx, dy) and at `strength` of 256. It must fit.
    void stamp(const Mask& other, int dx, int dy, unsigned strength = 256) {
        const int width = other.area.width();
        for (int y = other.area.top; y < other.area.bottom; ++y) {
            const std::uint8_t* from = other.row(y);
            std::uint8_t* to = row(y + dy) + (other.area.left + dx - area.left);
            // The greater value wins instead of the sum, so overlapping stamps neither overflow a
            // byte nor thicken soft edges. A strength of 256 keeps a value as it is (255 * 256 >>
            // 8 = 255), and 128 turns 200 into 100.
            for (int x = 0; x < width; ++x) to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * strength >> 8));
        }
    }

    PixelRect area;

private:
    std::vector<std::uint8_t> values_;
};

// The ink of all pieces, grown by `radius`.
Mask merged(const std::vector<Mask>& pieces, const PixelRect& area, double radius) {
    Mask mask(area);
    // Far enough: at a distance of `reach` + 1 or more, the strength below is 0 or less.
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full strength up to the radius, then a fall to nothing over one more pixel, which
            // smooths the edge. With a radius of 1.5, (1, 0) gets 1, (2, 0) gets 0.5, (2, 1) about
            // 0.26, and (2, 2) is skipped. A radius of 0 leaves only (0, 0) at full strength,
            // which is a plain union of the pieces.
            const double strength = std::min(1.0, radius + 1 - std::hypot(dx, dy));
            if (strength <= 0) continue;
            for (const Mask& piece : pieces) mask.stamp(piece, dx, dy, static_cast<unsigned>(strength * 256));
        }
    }
    return mask;
}

// Lays the mask over the bitmap, `drop` rows lower, in the colour that `colorOfRow` gives.
template <class ColorOfRow>
void print(Bitmap& bitmap, const Mask& mask, int drop, const ColorOfRow& colorOfRow) {
    std::vector<std::uint32_t> ink(bitmap.width);
    // The mask must be as wide as the bitmap and at least as high. Rows that the drop would push
    // past the bottom are left out.
    for (int y = 0; y + drop < bitmap.height; ++y) {
        const std::uint8_t* values = mask.row(mask.area.top + y);
        // Copies the coverage into all four bytes, which makes premultiplied white of that alpha:
        // 0x80 becomes 0x80808080.
        for (int x = 0; x < bitmap.width; ++x) ink[x] = values[x] * 0x01010101U;
        // The colour is chosen by the mask's row, counted from the top of the box, and not by the
        // lowered row that it lands on.
        blendRow(bitmap.row(y + drop), ink.data(), bitmap.width, premultiplied(colorOfRow(mask.area.top + y)));
    }
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        const int leadingOnes = std::countl_one(byte);
        // Strips the marker bits. For "é", the bytes C3 A9: C3 has two leading ones and leaves 3,
        // A9 has one and leaves 0x29, and 3 << 6 | 0x29 is 0xE9.
        const char32_t bits = byte & (0x7FU >> leadingOnes);
        // One leading one marks a continuation byte. With no letter before it to extend, it
        // becomes a letter of its own; malformed text is not rejected.
        if (leadingOnes == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        } else {
            letters.push_back(bits);
        }
    }
    return letters;
}

// Calls visit(run, width of its cell or 0) for the parts of a line that are set one by one.
template <class Visit>
void forEachRun(std::string_view line, double digitWidth, const Visit& visit) {
    // Without a digit width the whole line is one run, even when it is empty.
    if (digitWidth <= 0) return visit(std::string(line), 0);
    while (!line.empty()) {
        const bool digit = isDigit(line.front());
        // Each digit is a run of its own, and other characters go together up to the next digit:
        // "Ball 42" gives "Ball ", "4" and "2".
        const std::string run(line.begin(), digit ? line.begin() + 1 : std::ranges::find_if(line, isDigit));
        visit(run, digit ? digitWidth : 0);
        line.remove_prefix(run.size());
    }
}

// The share of the free room that goes before the text.
double before(auto alignment) {
    // The enumerator's number counts halves: 0 puts all the room after the text, 1 splits it
    // evenly, and 2 puts it all before.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

class Typesetter::Font {
public:
    // SDL_ttf counts its initialisations, so every font can pair its own with the TTF_Quit in its
    // destructor. The 24 is only a start, as `resize` runs before each use.
    explicit Font(const std::filesystem::path& file)
        : font_(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), 24) : nullptr) {
        if (!font_) throw std::runtime_error("cannot load the font " + file.string());
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() {
        // The font has to go first, since the last TTF_Quit shuts the library down.
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    int width(const std::string& line, double size) {
        resize(size);
        int pixels = 0;
        TTF_SizeUTF8(font_, line.c_str(), &pixels, nullptr);
        return pixels;
    }

    // The line's ink, starting at `left` on `baseline`. Nothing if it has none.
    std::optional<Mask> render(const std::string& line, double size, int left, int baseline) {
        resize(size);
        // Shaded text is one byte a pixel, and from black to white that byte is the coverage.
        const SdlPtr<SDL_Surface> surface(
            TTF_RenderUTF8_Shaded(font_, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface) return std::nullopt;
        const auto row = [&](int y) {
            return static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        };
        // Empty rows above and below the ink are cut off, which keeps the masks small. A run of
        // spaces has nothing but such rows and yields no mask.
        const auto blank = [&](int y) { return std::all_of(row(y), row(y) + surface->w, std::logical_not()); };
        int first = 0;
        int last = surface->h;
        while (first < last && blank(first)) ++first;
        while (first < last && blank(last - 1)) --last;
        if (first == last) return std::nullopt;

        // The surface's top row lies one ascent above the baseline. With a baseline of 100, an
        // ascent of 40 and 12 blank rows, the mask starts at row 72.
        const int top = baseline - ascent(line);
        Mask mask({left, top + first, left + surface->w, top + last});
        for (int y = first; y < last; ++y) std::copy_n(row(y), surface->w, mask.row(top + y));
        return mask;
    }

private:
    // Sizes are whole points, so a low resolution is what gives fractions of a pixel.
    void resize(double size) {
        constexpr int pointsPerPixel = 8;
        // A size of 20.25 pixels becomes 162 points at 9 dots an inch, and 162 * 9 / 72 is 20.25
        // again. Sizes thus move in eighths of a pixel.
        const int points = wholePixels(size * pointsPerPixel);
        if (std::exchange(points_, points) != points)
            TTF_SetFontSizeDPI(font_, points, 72 / pointsPerPixel, 72 / pointsPerPixel);
    }

    // An accented capital that rises above the font's ascent pushes the whole line down in its surface.
    int ascent(const std::string& line) {
        int highest = TTF_FontAscent(font_);
        for (const char32_t letter : codePoints(line)) {
            int top = 0;
            TTF_GlyphMetrics32(font_, letter, nullptr, nullptr, nullptr, &top, nullptr);
            highest = std::max(highest, top);
        }
        return highest;
    }

    TTF_Font* font_;
    // No positive size equals it, so the first `resize` takes effect.
    int points_ = 0;
};

Typesetter::Typesetter(const std::filesystem::path& fontFolder) {
    const std::array weights{"SemiBold", "Bold", "ExtraBold", "Black"};
    // `paint` picks a font by the number of the style's weight, so this list must keep the order
    // of that enumeration.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        fonts_[i] = std::make_unique<Font>(fontFolder / (std::string("Inter-") + weights[i] + ".otf"));
    }
}

// Defined here because destroying the fonts needs the complete `Font`, which the header only
// declares.
Typesetter::~Typesetter() = default;

Texture Typesetter::paint(const Label& label, Vec2 box, double scale) {
    const TextStyle& style = label.style;
    Font& font = *fonts_[static_cast<std::size_t>(style.weight)];
    const auto widthOf = [&](std::string_view line, double size) {
        double width = 0;
        forEachRun(line, style.digitWidth * size,
                   [&](const std::string& run, double cell) { width += cell > 0 ? cell : font.width(run, size); });
        return width;
    };
    // Text is measured at its real size in pixels and the result turned back into units: at a
    // scale of 2, size 30 is measured at 60, and 300 pixels are reported as 150.
    const TextLayout layout = layoutText(label.text, style, box, [&](std::string_view line, double size) {
        return widthOf(line, size * scale) / scale;
    });
    const double size = layout.size * scale;
    const double outline = style.outline * scale;
    // Where the capitals of the first line begin, below the share of the free height that the
    // alignment puts above them.
    const double capsTop = (box.y - textHeight(layout, style)) * scale * before(style.verticalAlign);

    std::vector<Mask> pieces;
    double baseline = capsTop + capHeight * size;
    for (const std::string& line : layout.lines) {
        const double width = widthOf(line, size);
        // The outline's width is kept free at both sides. A box of 400 pixels, an outline of 4 and
        // centred text of 300 give 4 + (400 - 8 - 300) / 2 = 50.
        const double left = outline + (box.x * scale - 2 * outline - width) * before(style.align);
        double pen = left;
        forEachRun(line, style.digitWidth * size, [&](const std::string& run, double cell) {
            const int own = font.width(run, size);
            // A digit is centred in its cell: one 24 wide in a cell of 30 starts 3 pixels in. As
            // the pen then moves by the whole cell, a changed digit does not shift its neighbours.
            const double x = pen + (cell > 0 ? (cell - own) / 2 : 0);
            auto ink =
                font.render(run, size, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)));
            if (ink) pieces.push_back(std::move(*ink));
            pen += cell > 0 ? cell : own;
        });
        // Compares addresses, as an earlier line may hold the same text as the last. The caret
        // joins the pieces and so gets outline, shadow and sheen like a letter.
        if (label.caret && &line == &layout.lines.back()) {
            Mask& caret = pieces.emplace_back(
                PixelRect::touchedBy({left + width + size * 0.06, baseline - size * 0.8, size * 0.05, size * 0.88}));
            std::fill_n(caret.row(caret.area.top), caret.area.width() * caret.area.height(), 255);
        }
        baseline += style.lineHeight * size;
    }
    if (pieces.empty()) return Texture(Bitmap(1, 1));

    // `stamp` does not check bounds, so the area must hold the reach of `merged`, which is the
    // outline rounded up. One pixel is added to that: an outline of 2.5 gives a margin of 4.
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    const int drop = style.shadow > 0 ? wholePixels(style.shadow * scale) : 0;
    PixelRect area = pieces.front().area;
    for (const Mask& piece : pieces) {
        area = {std::min(area.left, piece.area.left - margin), std::min(area.top, piece.area.top - margin),
                std::max(area.right, piece.area.right + margin),
                std::max(area.bottom, piece.area.bottom + margin + drop)};
    }

    Bitmap bitmap(area.width(), area.height());
    const Mask ink = merged(pieces, area, 0);
    // Order matters, since each print covers those before it: shadow, then outline, then face.
    if (outline > 0) {
        const Mask grown = merged(pieces, area, outline);
        if (drop > 0) print(bitmap, grown, drop, [&](int) { return style.outlineColor; });
        print(bitmap, grown, 0, [&](int) { return style.outlineColor; });
    } else if (drop > 0) {
        print(bitmap, ink, drop, [](int) { return plainShadow; });
    }
    print(bitmap, ink, 0, [&](int y) {
        const double pitch = style.lineHeight * size;
        const double line = std::clamp(std::round((y - capsTop - capHeight * size / 2) / pitch), 0.0,
                                       static_cast<double>(layout.lines.size()) - 1);
        return label.color.withAlpha(1) * style.sheen.at((y - capsTop - line * pitch) / (capHeight * size));
    });
    return Texture(std::move(bitmap), {area.left, area.top});
}

}  // namespace bingo::platform
