#include "platform/snapshot.hpp"
#include "stage/particles.hpp"
#include "stage/widgets.hpp"
#include "support/journey.hpp"

namespace bingo::platform {
namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000;

// Around everything that is not black.
PixelRect inkOf(const Bitmap& picture) {
    PixelRect ink{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            if ((row[x] & 0xC0C0C0) == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// One of everything, in every way that it can be drawn.
std::vector<Ref<Object>> addMedley(Object& root) {
    addImage(root, wholeScreen, "land/green");
    addImage(root, {200, 200, 900, 500},
             Plate{.radius = 30, .fill = {white, rgb(0x123456)}, .border = 5, .shadow = {black, 9, 7}});
    addImage(root, {300, 300, 340, 340}, "ball/red");
    addImage(root, {0, 700, 1920, 340}, "land/day-hills").cover.scroll = {0.3, 0};
    addImage(root, {1200, 100, 600, 300}, "ball/blue").cover.slice = 100;
    addImage(root, {1300, 500, 300, 300}, Arc{20, 0.7}, rgb(0xFFD257));
    addLabel(root, {500, 400, 700, 200}, "Doação", {.size = 150, .outline = 6, .shadow = 8});
    root.child("coins", {900, 500, 100, 100})
        .add<Particles>(Emitter{.sprites = {"fx/coin"}, .rate = 60, .looping = true, .spin = {90, 200}})
        .play();
    std::vector<Ref<Object>> objects;
    for (const auto& child : root.children()) objects.emplace_back(*child);
    return objects;
}

TEST(Drawing, RepaintingOnlyWhatChangedGivesThePictureOfRepaintingAll) {
    std::vector<Ref<Object>> objects;
    Journey show([&](Object& root) { objects = addMedley(root); });
    Stage& stage = show.stage();
    Snapshot running(643, 401);
    for (int round = 0; round < 40; ++round) {
        Object& object = *objects.at(static_cast<std::size_t>(stage.random() * static_cast<double>(objects.size())));
        const double amount = stage.random();
        const std::function<void()> changes[] = {
            [&] {
                object.offset = Vec2{1400, 900} * (amount - 0.5);
            },
            [&] {
                object.scale = {amount * 2 - 0.3, amount * 2};
            },
            [&] { object.rotation = amount * 360; },
            [&] { object.alpha = amount * 1.5; },
            [&] { object.bringToFront(); },
            [&] {
                object.scale = {1, 1}, object.rotation = 0;
            },
            [&] { stage.textureQuality = amount < 0.5 ? TextureQuality::half : TextureQuality::full; }};
        changes[round % std::size(changes)]();
        show.frame(0.1);
        running.draw(stage);
        ASSERT_TRUE(running.draw(stage).pixels == Snapshot(643, 401).draw(stage).pixels) << round;
    }
}

TEST(Drawing, BlendsTintsClipsAndLetterboxes) {
    Journey show([](Object& root) {
        addImage(root, wholeScreen.inset(-500), Plate{.fill = rgb(0x0000FF)});
        Object& window = root.child("window", {0, 0, 960, 1080});
        window.clipsChildren = true;
        window.alpha = 0.5;
        addImage(window, wholeScreen, Plate{}, rgb(0xFF0000));
    });
    Snapshot camera(480, 370);
    const Bitmap& picture = camera.draw(show.stage());
    EXPECT_EQ(inkOf(picture), (PixelRect{0, 50, 480, 320}));
    EXPECT_EQ(picture.row(10)[10], opaqueBlack);
    EXPECT_EQ(picture.row(200)[239], 0xFF80007F);
    EXPECT_EQ(picture.row(200)[240], 0xFF0000FF);
}

TEST(Drawing, TextIsCentredOnItsCapitalsAndStaysInItsBoxAtEverySize) {
    for (const int height : {720, 1080, 2160}) {
        Ref<Label> label;
        Journey show([&](Object& root) { label = addLabel(root, {300, 300, 600, 300}, "HH", {.size = 99}); });
        const double scale = height / 1080.0;
        Snapshot camera(height * 16 / 9 / 2 * 2, height);
        const Box capitals = inkOf(camera.draw(show.stage())).box();
        EXPECT_NEAR(capitals.centre().x, 600 * scale, 2);
        EXPECT_NEAR(capitals.centre().y, 450 * scale, 1.5);
        EXPECT_NEAR(capitals.h, 72 * scale, 2);

        label->text = "HÁH";
        EXPECT_EQ(inkOf(camera.draw(show.stage())).bottom, capitals.bottom());
        label->text = "Restaurante e Petiscaria \xFF Recanto do Sabiá";
        const PixelRect name = inkOf(camera.draw(show.stage()));
        EXPECT_GE(name.left, 300 * scale);
        EXPECT_LE(name.right, 900 * scale);
    }
}

TEST(Drawing, NeitherACedillaNorAnAccentMovesItsLine) {
    Ref<Label> label;
    Journey show([&](Object& root) { label = addLabel(root, wholeScreen, "", {.weight = Weight::bold}); });
    Snapshot camera(320, 180);
    const auto inkOfText = [&](const char* text) {
        label->text = text;
        return inkOf(camera.draw(show.stage()));
    };
    for (int pixels = 12; pixels <= 40; ++pixels) {
        label->style.size = pixels * 6;
        const PixelRect plain = inkOfText("HH");
        EXPECT_EQ(inkOfText("HçH").top, plain.top) << pixels;
        EXPECT_EQ(inkOfText("HÂH").bottom, plain.bottom) << pixels;
    }
}

TEST(Drawing, TexturesDoNotPileUp) {
    Ref<Label> label;
    Journey show([&](Object& root) { label = addLabel(root, wholeScreen, "", {.size = 400}); });
    Snapshot camera(480, 270);
    for (int second = 1000; second < 1200; ++second) {
        label->text = std::to_string(second);
        camera.draw(show.stage());
    }
    EXPECT_LT(camera.renderer().textures().count(), 20);
}

TEST(Drawing, AClockStandsStillWhileItsDigitsChange) {
    const auto leftEdge = [](const char* text, double digitWidth) {
        Journey show([&](Object& root) { addLabel(root, wholeScreen, text, {.size = 300, .digitWidth = digitWidth}); });
        Snapshot camera(480, 270);
        return inkOf(camera.draw(show.stage())).left;
    };
    EXPECT_NE(leftEdge("04:11", 0), leftEdge("04:40", 0));
    EXPECT_EQ(leftEdge("04:11", 0.68), leftEdge("04:40", 0.68));
}

TEST(Drawing, MissingArtIsReportedOnceAndTheRestIsDrawn) {
    Journey show([](Object& root) {
        addImage(root, wholeScreen, "no/such-art");
        addImage(root, {0, 0, 400, 400}, Plate{});
    });
    Snapshot camera(480, 270);
    camera.draw(show.stage());
    EXPECT_EQ(inkOf(camera.draw(show.stage())), (PixelRect{0, 0, 100, 100}));
    EXPECT_THAT(show.takeFailures(), testing::ElementsAre(testing::HasSubstr("no/such-art")));
}

}  // namespace
}  // namespace bingo::platform
