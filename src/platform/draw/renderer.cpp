/*
 * Answers the stage's draw calls by turning each sprite or label into quads that point at cached
 * textures. A call first goes through place, which drops what cannot be seen and fixes the pixel
 * size, transform, clip and tint. The branch for its kind then gets a texture from the cache, and
 * add appends the quads. The quality, the view and an emptied quad list must be in place before
 * the stage draws, because the drawing methods read them from the renderer.
 */
#include "platform/draw/renderer.hpp"

#include "platform/draw/shapes.hpp"
#include "stage/fingerprint.hpp"

namespace bingo::platform {
namespace {

// Of textures that are off the screen but may be back, at 1920 by 1080.
constexpr double spareBytesFull = 10e6;
constexpr double spareBytesHalf = 4e6;
// Halving a texture smaller than this would save nothing worth the blur.
constexpr int smallestHalved = 160 * 160;
constexpr int narrowestMiddle = 64;

bool isEvenScale(const Transform& transform) {
    return transform.upright() && transform.xAxis.x == transform.yAxis.y;
}

}  // namespace

Transform viewFor(int width, int height) {
    const double scale = std::min(width / wholeScreen.w, height / wholeScreen.h);
    const Vec2 bars = (Vec2{width, height} - wholeScreen.size() * scale) * 0.5;
    // The bars are rounded to whole pixels, so that at scale 1 whole layout units still fall on
    // whole pixels.
    return Transform::of({std::round(bars.x), std::round(bars.y)}, {scale, scale});
}

Renderer::Renderer(const std::filesystem::path& assets, Crew& crew)
    : crew_(crew), art_(assets), typesetter_(assets / "fonts") {}

const std::vector<Quad>& Renderer::render(Stage& stage, int width, int height) {
    quality_ = stage.textureQuality;
    view_ = viewFor(width, height);
    quads_.clear();
    stage.draw(*this);

    // The old art goes before the new is read, so that the two are never in memory together.
    const bool newScreen = std::exchange(screen_, stage.screen()) != stage.screen();
    const double spare = quality_ == TextureQuality::half ? spareBytesHalf : spareBytesFull;
    // The allowance follows the area of the output: at view scale 0.5 the determinant is 0.25, so
    // 10 million bytes become 2.5 million. A change of screen allows none.
    cache_.endFrame(newScreen ? 0 : static_cast<std::size_t>(spare * view_.determinant()));
    art_.deliver(crew_, stage.services().console);
    return quads_;
}

std::optional<Renderer::Placement> Renderer::place(const Pose& pose, Vec2 size, Color tint) const {
    const Transform toOutput = view_ * pose.transform;
    const PixelRect clip = PixelRect::within(view_.bounds(pose.clip));
    // Generous, since shadows and tall letters reach outside their box.
    constexpr double reach = 100;
    const Box surroundings = toOutput.bounds(Box::around({}, size).inset(-reach));
    if (size.x <= 0 || size.y <= 0 || (PixelRect::touchedBy(surroundings) & clip).empty()) return std::nullopt;

    // What is changing its scale is drawn from the texture that it has at rest, rather than made anew every frame.
    const bool exact = isEvenScale(pose.transform) && (pose.steady || pose.transform.xAxis.x == 1);
    // A pose that only moves, at scale 1, counts as exact even when it is not steady. Otherwise
    // the view's scale alone is used, so the texture keeps its size while the pose grows, shrinks
    // or turns.
    const double scale = exact ? toOutput.xAxis.x : view_.xAxis.x;
    Placement where{wholePixels(size.x * scale),
                    wholePixels(size.y * scale),
                    scale,
                    {},
                    clip,
                    premultiplied(tint, static_cast<int>(std::lround(pose.alpha * 255)))};
    const Vec2 half = Vec2{where.width, where.height} * 0.5;
    // Exact textures are only shifted by whole pixels. Others are first centred and scaled back to
    // layout units: 200 pixels at scale 2 run from -50 to 50 before the pose and the view are
    // applied.
    if (exact) {
        // Halves are rounded upwards rather than away from zero, so steps stay even across the
        // output's edge: -0.5 becomes 0 and 0.5 becomes 1.
        const Vec2 corner = toOutput.origin - half;
        where.transform.origin = {std::floor(corner.x + 0.5), std::floor(corner.y + 0.5)};
    } else {
        where.transform = toOutput * Transform::of(half * (-1 / scale), {1 / scale, 1 / scale});
    }
    return where;
}

void Renderer::sprite(const Sprite& sprite, Color tint, const Cover& cover, const Pose& pose) {
    Vec2 size = pose.size;
    const bool isShape = sprite.as<Plate>() || sprite.as<Arc>();
    if (!isShape) {
        const PictureSize natural = naturalSize(sprite);
        // A picture without a size would lead to a division by zero below, so nothing is drawn.
        if (natural.width == 0 || natural.height == 0) return;
        const double fit = std::min(size.x / natural.width, size.y / natural.height);
        if (cover.keepAspect) size = Vec2{natural.width, natural.height} * fit;
    }
    const std::optional<Placement> where = place(pose, size, tint);
    if (!where) return;

    if (sprite.as<Plate>()) {
        plate(sprite, *where);
    } else if (const Arc* arc = sprite.as<Arc>()) {
        const auto paint = [&] { return paintArc(*arc, where->width, where->height, where->scale); };
        add(cache_.get(Fingerprint::of(sprite.key(), where->width, where->height, where->scale), paint), *where);
    } else if (cover.slice > 0) {
        nineSlice(sprite, cover.slice, *where);
    } else if (cover.tile != Vec2{} || cover.scroll != Vec2{}) {
        tiled(sprite, cover, *where);
    } else {
        const Texture& texture = picture(sprite, where->width, where->height);
        add(texture, texture.whole(), {0, 0, where->width, where->height}, *where);
    }
}

void Renderer::text(const Label& label, const Pose& pose) {
    // The label's own transparency goes into the tint, and the key below takes the colour at full
    // alpha, so a fading label keeps one texture instead of needing another at each step.
    const std::optional<Placement> where = place(pose, pose.size, white.withAlpha(label.color.a / 255.0));
    if (!where) return;
    const TextStyle& style = label.style;
    const std::uint64_t key =
        Fingerprint::of(label.text, label.color.withAlpha(1), label.caret, pose.size, where->scale, style.size,
                        style.weight, style.align, style.fit, style.minSize, style.sheen, style.outline,
                        style.outlineColor, style.shadow, style.verticalAlign, style.lineHeight, style.digitWidth);
    add(cache_.get(key, [&] { return typesetter_.paint(label, pose.size, where->scale); }), *where);
}

// A wide plate is painted as its two ends and one column, which is then drawn across the middle.
void Renderer::plate(const Sprite& sprite, const Placement& where) {
    const Plate& plate = *sprite.as<Plate>();
    const int ends = plateEnds(plate, where.height, where.scale);
    // Only upright plates are split, because a turned quad fades out at the edges of its source
    // and the joins would show.
    const bool inThree = where.transform.upright() && where.width > 2 * ends + narrowestMiddle;
    const int width = inThree ? 2 * ends + 1 : where.width;
    const Texture& texture = cache_.get(Fingerprint::of(sprite.key(), width, where.height, where.scale),
                                        [&] { return paintPlate(plate, width, where.height, where.scale); });
    if (!inThree) return add(texture, where);

    const PixelRect whole = texture.whole();
    // The shadow widens both sides equally, so the middle column is the one to repeat. With ends
    // of 10 and a shadow of 3 pixels the texture is 27 wide, its corner is at -3 and `end` is 13.
    // The left piece covers -3 to 10, the column starts at 10, and the right piece starts 10
    // before the plate's right edge and reaches 3 past it.
    const int end = whole.right / 2;
    const double top = texture.corner.y;
    add(texture, {0, 0, end, whole.bottom}, {texture.corner.x, top, end, whole.bottom}, where);
    add(texture, {end, 0, end + 1, whole.bottom}, {ends, top, where.width - 2 * ends, whole.bottom}, where);
    add(texture, {end + 1, 0, whole.right, whole.bottom}, {where.width - ends, top, end, whole.bottom}, where);
}

void Renderer::nineSlice(const Sprite& sprite, double margin, const Placement& where) {
    const PictureSize natural = naturalSize(sprite);
    const Texture& texture =
        picture(sprite, wholePixels(natural.width * where.scale), wholePixels(natural.height * where.scale));
    const auto cuts = [](int length, double cut) {
        // The inset is capped so that the middle keeps at least one pixel: a length of 9 allows at
        // most 4, which gives cuts at 0, 4, 5 and 9.
        const int inset = std::min(wholePixels(cut), (length - 1) / 2);
        return std::array{0, inset, length - inset, length};
    };
    const PixelRect whole = texture.whole();
    // The texture may be smaller than was asked for, so its cuts follow its real size rather than
    // the scale.
    const auto fromX = cuts(whole.right, margin * whole.right / natural.width);
    const auto fromY = cuts(whole.bottom, margin * whole.bottom / natural.height);
    const auto toX = cuts(where.width, margin * where.scale);
    const auto toY = cuts(where.height, margin * where.scale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            add(texture, {fromX[column], fromY[row], fromX[column + 1], fromY[row + 1]},
                PixelRect{toX[column], toY[row], toX[column + 1], toY[row + 1]}.box(), where);
        }
    }
}

void Renderer::tiled(const Sprite& sprite, const Cover& cover, const Placement& where) {
    const int width = cover.tile.x > 0 ? wholePixels(cover.tile.x * where.scale) : where.width;
    const int height = cover.tile.y > 0 ? wholePixels(cover.tile.y * where.scale) : where.height;
    const Texture& texture = picture(sprite, width, height);
    const auto start = [](double scroll, int length) {
        // Only the fraction of the scroll counts, and the first tile starts at or before the edge:
        // for a length of 200, 0.25 gives -50 and -0.25 gives -150.
        return -static_cast<int>((scroll - std::floor(scroll)) * length);
    };
    Placement inside = where;
    inside.clip = where.clip & PixelRect::within(where.transform.bounds({0, 0, where.width, where.height}));
    for (int y = start(cover.scroll.y, height); y < where.height; y += height) {
        for (int x = start(cover.scroll.x, width); x < where.width; x += width) {
            add(texture, texture.whole(), {x, y, width, height}, inside);
        }
    }
}

// A sprite that is not named art must hold a bitmap here, so plates and arcs must not be passed
// in.
PictureSize Renderer::naturalSize(const Sprite& sprite) {
    if (const auto* name = sprite.as<std::string>()) return art_.size(*name);
    const Bitmap& bitmap = **sprite.as<std::shared_ptr<const Bitmap>>();
    return {bitmap.width, bitmap.height};
}

// At that size if there are pixels enough; otherwise it is enlarged as it is drawn, which costs no memory.
const Texture& Renderer::picture(const Sprite& sprite, int width, int height) {
    const PictureSize natural = naturalSize(sprite);
    if (const auto* name = sprite.as<std::string>()) {
        // Above view scale 1, art may be asked for at up to twice its natural size: a picture 100
        // wide that is shown at 150 gets 150 pixels there.
        const int detail = view_.xAxis.x > 1 ? 2 : 1;
        PictureSize size{std::min(width, natural.width * detail), std::min(height, natural.height * detail)};
        if (quality_ == TextureQuality::half && size.width * size.height >= smallestHalved) {
            size = {(size.width + 1) / 2, (size.height + 1) / 2};
        }
        // A growing count shows that the texture has just been made, with a size but no pixels
        // yet. Art is ordered only then, so later frames that find the texture do not order it
        // again.
        const std::size_t known = cache_.count();
        Texture& texture = cache_.get(Fingerprint::of(sprite.key(), size.width, size.height),
                                      [&] { return Texture(size.width, size.height); });
        if (cache_.count() > known) art_.order(*name, texture);
        return texture;
    }
    const auto& bitmap = *sprite.as<std::shared_ptr<const Bitmap>>();
    // These are keyed by revision instead of size, so a changed bitmap gets a new texture while a
    // changed size does not. Only a bitmap at revision 0 that shrinks both ways is reduced.
    const bool asItIs = bitmap->revision > 0 || width >= natural.width || height >= natural.height;
    if (asItIs) return cache_.get(Fingerprint::of(sprite.key(), bitmap->revision), [&] { return Texture(bitmap); });
    return cache_.get(Fingerprint::of(sprite.key(), width, height),
                      [&] { return Texture(reduced(*bitmap, width, height)); });
}

void Renderer::add(const Texture& texture, const Placement& where) {
    const PixelRect whole = texture.whole();
    add(texture, whole, {texture.corner.x, texture.corner.y, whole.right, whole.bottom}, where);
}

void Renderer::add(const Texture& texture, const PixelRect& source, const Box& target, const Placement& where) {
    if (source.empty() || target.empty() || where.tint == 0) return;
    const Vec2 stretch{target.w / source.width(), target.h / source.height()};
    const Transform transform =
        where.transform * Transform::of(Vec2{target.x, target.y} - Vec2{source.left, source.top} * stretch, stretch);
    const Box bounds = where.transform.bounds(target);
    const PixelRect area =
        (transform.upright() ? PixelRect::within(bounds) : PixelRect::touchedBy(bounds)) & where.clip;
    // The quad keeps the texture's address, so the texture must stay where it is in the cache
    // until the quads have been used.
    if (!area.empty()) quads_.push_back({&texture, source, transform, area, where.tint});
}

}  // namespace bingo::platform
