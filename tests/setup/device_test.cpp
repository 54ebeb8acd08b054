/*
 * Opens each screen number in turn to check the device settings and the back key, then compares
 * the version label with stored settings.
 */
#include "feed/screen_numbers.hpp"
#include "screens/version_label.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Device, EveryScreenKeepsItAwakeSetsItsTextureQualityAndQuitsOnBack) {
    // Relies on the screen numbers running without a gap from the first constant to the last.
    for (int screen = Scene_Start; screen <= Scene_Replay_PartidaLight; ++screen) {
        SCOPED_TRACE(screen);
        // Not a journey: a match screen that is opened without a match has reason to complain.
        rig::Rig tv({.firstScreen = screen});
        EXPECT_TRUE(tv.device.awake);
        EXPECT_EQ(tv.stage().textureQuality, isLight(screen) ? TextureQuality::half : TextureQuality::full);
        tv.press(Key::space);
        EXPECT_FALSE(tv.device.hasQuit);
        tv.press(Key::back);
        EXPECT_TRUE(tv.device.hasQuit);
    }
}

TEST(VersionLabel, NamesCountryServerVenueAndBuild) {
    // FLAG 1 to 3 picks a country, no FLAG gives BUG, and the other numbers tried give XX. A
    // missing SVCODE stays blank and a missing SVBD reads 0.
    const std::pair<Settings::Values, std::string> cases[] = {
        {{{"FLAG", 1}, {"SVCODE", "00"}, {"SVBD", 25}}, "BR-00/25-1."},
        {{{"FLAG", 2}, {"SVBD", 25}}, "AO-/25-"},
        {{{"FLAG", 3}, {"SVCODE", "sul"}, {"SVBD", -7}}, "PE-sul/-7-"},
        {{}, "BUG-/0-"},
        {{{"FLAG", 4}}, "XX-"},
        {{{"FLAG", -1}}, "XX-"},
    };
    for (const auto& [stored, label] : cases) {
        Journey tv({.settings = stored, .screens = [](int, Object& root) { addVersionLabel(root, wholeScreen, {}); }});
        EXPECT_THAT(tv.texts(), ElementsAre(StartsWith(label)));
    }
}

}  // namespace
}  // namespace bingo
