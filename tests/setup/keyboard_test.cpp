/*
 * Drives a number field and its pad by keys, typing and touch, and counts what still reaches the
 * screen. While the field is edited the pad keeps arrows and submit to itself, except submit on
 * OK; once editing ends they pass through again.
 */
#include "screens/start/text_entry.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

// A field with the number pad, on a screen that counts the presses that reach it.
class Keypad : public testing::Test {
protected:
    struct Listener : Component {
        void onFrame(double /*frameTime*/) override {
            submits += stage().pressed(Key::submit) ? 1 : 0;
            arrows += stage().pressed(Key::left) ? 1 : 0;
        }
        int submits = 0;
        int arrows = 0;
    };

    // These two have to stand before tv: members are initialised in order, and the function given
    // to tv fills both.
    Ref<InputField> field;
    Ref<Listener> screen;
    Journey tv{[this](Object& root) {
        field = start::addField(root, {0, 0, 600, 90}, start::Keys::number, {root, {0, 200, 600, 400}});
        screen = root.add<Listener>();
        field->activate();
    }};
};

TEST_F(Keypad, OnlyItsOkKeyLetsSubmitThroughAndTypingReturnsThere) {
    tv.press(Key::submit);
    EXPECT_EQ(screen->submits, 1);

    // To 0, to the erase key, and round the edges to 1 and 3.
    tv.press(
        {Key::left, Key::submit, Key::submit, Key::left, Key::submit, Key::down, Key::submit, Key::left, Key::submit});
    EXPECT_EQ(field->text(), "013");
    EXPECT_EQ(screen->submits, 1);
    EXPECT_EQ(screen->arrows, 0);

    tv.type("8");
    tv.press(Key::submit);
    EXPECT_EQ(field->text(), "0138");
    EXPECT_EQ(screen->submits, 2);

    tv.touchText("5");
    tv.touchText("OK");
    EXPECT_EQ(field->text(), "01385");
    EXPECT_EQ(screen->submits, 3);
}

TEST_F(Keypad, IsOutOfTheWayWhileItsFieldIsNotEditedAndComesBackOnOk) {
    tv.press(Key::left);
    field->deactivate();
    tv.press({Key::left, Key::submit});
    EXPECT_FALSE(tv.shows("OK"));
    EXPECT_EQ(screen->arrows, 1);

    // The middle of the field. The left press at the start moved off OK, so the empty text at the
    // end shows that the pad came back on OK and not on 0.
    tv.touch({300, 45});
    EXPECT_TRUE(tv.shows("OK"));
    tv.press(Key::submit);
    EXPECT_EQ(screen->submits, 2);
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace bingo
