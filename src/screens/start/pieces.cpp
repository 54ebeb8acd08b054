/*
 * Builds headings, cards, the bulb-lit selector frame and the bar of key hints as children of the
 * object passed in, and keeps no state between calls. The functions are independent except that
 * the hint bar relies on a width estimate, which it uses once to size the bar and again to place
 * its parts.
 */
#include "screens/start/pieces.hpp"

namespace bingo::start {
namespace {

constexpr double keyHeight = 60;

// Near enough to centre the bar; a caption that turns out wider shrinks.
double hintWidth(const Hint& hint) {
    // Counts bytes, not glyphs, so an accented letter counts twice in UTF-8. The key "0-9" with
    // "Digitar" gives 24 + 18.5 * 7 + 52 + 23 * 3 = 274.5.
    double width = 24 + 18.5 * static_cast<double>(hint.caption.size());
    for (const kit::KeyLegend& key : hint.keys) {
        const auto* word = std::get_if<std::string>(&key);
        width += 52 + 23.0 * static_cast<double>(word ? word->size() : 1);
    }
    return width;
}

}  // namespace

Label& addHeading(Object& parent, double middle, std::string text) {
    return addLabel(parent, Box::around({960, middle}, {1728, 90}), std::move(text),
                    kit::headingText(66, kit::Look::cloud));
}

Object& addCard(Object& parent, const Box& box) {
    return addImage(parent, box, kit::cloudPanel(28, kit::fill::deepBlue, cardEdge)).object();
}

Object& addSelectorFrame(Object& parent, const Box& around) {
    constexpr double radius = 56;
    constexpr double band = 26;
    constexpr double trim = 4;
    Object& frame = parent.child("selector", around.inset(-band - 6));
    // A larger inset needs an equally smaller radius to keep the corners concentric.
    const auto addBand = [&](double inset, double width, Gradient paint) {
        addImage(frame, frame.area().inset(inset), kit::outline(radius - inset, width, std::move(paint)));
    };
    // The faint layers overlap: near the band all five add up, while 14 units out a single one is
    // left, so the glow fades outward.
    for (const double reach : {14, 11, 8, 5, 3}) addBand(-reach, reach + 1, kit::gold.withAlpha(0.08));
    addBand(0, band, kit::fill::goldFace);
    addBand(trim, band - 2 * trim, {rgb(0xC2481C), rgb(0x9A2A14)});
    kit::addBulbs(frame, frame.area().inset(band / 2), radius - band / 2, 42, 6.5, kit::Detail::full);
    return frame;
}

void addHintBar(Object& parent, const std::vector<Hint>& hints) {
    constexpr double margin = 48;
    double width = 0;
    for (const Hint& hint : hints) width += hintWidth(hint) + 2 * margin;
    Object& bar = parent.child("hints", Box::around({960, 972}, {width, 100}));
    bar.add<Image>(kit::cloudPanel(kit::pill, nightBlue, dimEdge));

    double left = 0;
    for (const Hint& hint : hints) {
        if (left > 0) addImage(bar, {left - 1, 22, 2, 56}, kit::bar(dimEdge, 0));
        kit::addHint(bar, {left + margin, 18, hintWidth(hint) + margin / 2, keyHeight}, hint.keys, hint.caption,
                     kit::Look::cloud);
        left += hintWidth(hint) + 2 * margin;
    }
}

}  // namespace bingo::start
