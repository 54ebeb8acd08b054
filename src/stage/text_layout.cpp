/*
 * Breaks a text into lines and picks the size at which they fit a box. Each round lays out every
 * paragraph at one size and tries a smaller one until the text fits or the smallest size is
 * reached. What is still too large then loses its last lines and has its long lines shortened.
 * Widths come from the caller's measuring function.
 */
#include "stage/text_layout.hpp"

#include "stage/strings.hpp"

namespace bingo {
namespace {

// More than any screen can show; it bounds the work that an absurd text from the server can cause.
constexpr std::size_t longestText = 4000;
constexpr std::string_view ellipsis = "…";

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one part makes an empty text one empty line, so a layout has at least one.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

struct Fitter {
    const MeasureText& measure;
    double width;
    double size;

    bool fits(std::string_view line) const { return measure(line, size) <= width; }

    // The longest beginning of `line` that fits with `ending` after it.
    std::string_view beginning(std::string_view line, std::string_view ending) const {
        // A binary search over byte counts, which relies on a longer beginning not being narrower.
        std::size_t low = 0;
        std::size_t high = line.size();
        while (low < high) {
            // Rounded up so that low always advances: from 3 and 4 it tries 4, where 3 would
            // repeat forever.
            const std::size_t middle = (low + high + 1) / 2;
            if (fits(std::string(firstBytes(line, middle)).append(ending))) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return firstBytes(line, low);
    }

    std::string shortened(std::string_view line) const {
        std::string_view kept = beginning(line, ellipsis);
        while (kept.ends_with(' ')) kept.remove_suffix(1);
        return std::string(kept).append(ellipsis);
    }

    void wrap(std::string_view paragraph, std::vector<std::string>& lines) const {
        while (!fits(paragraph)) {
            std::string_view line = beginning(paragraph, "");
            // Not even one character fits; the rest becomes one line, as the loop would otherwise
            // never end.
            if (line.empty()) break;
            // The search includes the character just after the line, so a word that fits exactly
            // stays: "ab cd" with room for "ab" breaks at index 2.
            const std::size_t space = paragraph.rfind(' ', line.size());
            // A space at the very start does not count, as breaking there would give an empty
            // line.
            const bool betweenWords = space != std::string_view::npos && space > 0;
            if (betweenWords) line = paragraph.substr(0, space);
            lines.emplace_back(line);
            paragraph.remove_prefix(line.size() + (betweenWords ? 1 : 0));
        }
        lines.emplace_back(paragraph);
    }
};

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureText& measure) {
    const std::vector<std::string> paragraphs = split(firstBytes(text, longestText), '\n');
    Fitter fitter{measure, box.x - 2 * style.outline, style.size};
    TextLayout layout;
    // A single line is accepted at any height, so the text never vanishes altogether.
    const auto tooTall = [&] { return layout.lines.size() > 1 && textHeight(layout, style) > box.y; };

    while (true) {
        layout = {fitter.size, {}};
        double widest = 0;
        for (const std::string& paragraph : paragraphs) {
            if (style.fit == Fit::wrap) {
                fitter.wrap(paragraph, layout.lines);
            } else {
                layout.lines.push_back(paragraph);
                widest = std::max(widest, measure(paragraph, fitter.size));
            }
        }
        // Wrapped text leaves widest at 0, so only its height can make it shrink.
        const bool tooWide = widest > fitter.width;
        if (style.fit == Fit::ellipsis || fitter.size <= style.minSize || !(tooWide || tooTall())) break;
        // Width grows roughly with size: at size 40, a line of 125 in a width of 100 suggests 32.
        const double guess = tooWide && widest > 0 ? std::floor(fitter.size * fitter.width / widest) : fitter.size;
        // At least one unit smaller each round, so the loop ends even if the guess does not
        // shrink.
        fitter.size = std::max(style.minSize, std::min(guess, fitter.size - 1));
    }

    // Noted before lines are removed, since afterwards the text fits and the last line would miss
    // its ellipsis.
    const bool linesDropped = tooTall();
    while (tooTall()) layout.lines.pop_back();
    for (std::string& line : layout.lines) {
        if (!fitter.fits(line) || (linesDropped && &line == &layout.lines.back())) line = fitter.shortened(line);
    }
    return layout;
}

double textHeight(const TextLayout& layout, const TextStyle& style) {
    // The first line counts only its capitals and each further one a full line: three lines take
    // capHeight plus twice lineHeight, times the size.
    return layout.size * (capHeight + style.lineHeight * (static_cast<double>(layout.lines.size()) - 1));
}

}  // namespace bingo
