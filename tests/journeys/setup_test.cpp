/*
 * Drives the first-start screens with keys and touches, then checks what they store and which
 * lobby they lead to. The wizard tests share a table of routes and end in one common check, which
 * restarts the television to see that the stored settings now skip the questions. The form and
 * phone tests choose another kind of start through the configuration. Touch helpers let the panels
 * settle before they act, while key presses follow one another without a frame between them unless
 * a test advances the clock itself.
 */
#include "feed/screen_numbers.hpp"
#include "support/lobby.hpp"

namespace bingo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Values = Settings::Values;

// Each text once its panel has come to rest.
void touch(Journey& tv, std::initializer_list<std::string> texts) {
    // The pause comes before the touch, so nothing has settled after the last one. A caller that
    // wants to read the next panel has to advance the clock itself.
    for (const std::string& text : texts) {
        tv.advance(0.4);
        tv.touchText(text);
    }
}

// The bar of hints, at the bottom, has an "OK" and a "Confirmar" of its own.
void touchButton(Journey& tv, std::string_view text) {
    tv.advance(0.4);
    for (const rig::VisibleText& label : tv.visibleTexts()) {
        // The first label that matches above the hint bar wins, and returning here skips the
        // failure below.
        if (label.text == text && label.box.y < 900) return tv.touch(label.box.centre());
    }
    // This ends the helper alone; the test that called it carries on.
    FAIL() << "no button " << text;
}

void enter(Journey& tv, std::string_view text) {
    tv.type(text);
    tv.press(Key::submit);
}

// Presses once per byte, not per character: "é" takes two bytes in UTF-8 and so gets two presses.
// The key therefore has to be harmless on an empty field.
void erase(Journey& tv, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) tv.press(Key::erase);
}

// The first two numbers are both the position of an option in its row, counted from 1, and the
// value stored for it under GRAPH and VER. The summary is compared as one whole label, line breaks
// included.
struct Route {
    int interface;
    int quality;
    int screen;
    std::string summary;
};

// The four combinations of two layouts and two qualities. The summary names the layout for the
// first one only.
const Route routes[] = {
    {1, 1, Scene_Lobby, "\nPainel Nuvem\n00\nAlta\n"},
    {1, 2, Scene_LobbyLight, "\nPainel Nuvem\n00\nBaixa\n"},
    {2, 1, Scene_Video, "\n00\nAlta\n"},
    {2, 2, Scene_VideoLight, "\n00\nBaixa\n"},
};

// The lobby has had its document from the server that the settings name.
void expectWorkingLobby(Journey& tv, int lobby, Host host, std::string_view versionLabel) {
    // Interface 2 opens a video screen before its lobby, so the limit is generous.
    ASSERT_TRUE(tv.waitForScreen(lobby, 30));
    tv.advance(3);
    EXPECT_TRUE(curtainsAreOpen(tv));
    EXPECT_TRUE(tv.shows("COMEÇA EM"));
    EXPECT_TRUE(tv.shows(versionLabel));
    const std::string path = currentMatchPath(tv.settings.integer("SVBD"), "1");
    // The expected address is built from the stored code and venue, so a lobby that asked with
    // other values than those saved would fail.
    EXPECT_THAT(tv.http.urls, Contains(serverAddress({}, host, tv.settings.text("SVCODE"), path).value()));
}

// Expects a journey that has just confirmed its setup with code "00" and venue 25, and that has
// opened no screen besides the start screen and the route's own.
void expectConfiguredFor(Journey& tv, const Route& route) {
    const Values stored{{"SVCODE", "00"}, {"SVBD", 25},           {"FLAG", 1},
                        {"VEXTA", 1},     {"VER", route.quality}, {"GRAPH", route.interface}};
    EXPECT_EQ(tv.screen(), route.screen);
    // Other settings may be present, but these six must have exactly these values.
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(stored));
    tv.restart();
    tv.frame(0.1);
    // The second pair comes from the restart: the start screen hands over at once, with no key
    // pressed.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(0, route.screen, 0, route.screen));

    expectWorkingLobby(tv, lobbyOf(route.screen), Host::television, "BR-00/25-");
    EXPECT_EQ(tv.video.playedFor > 0, route.interface == 2);
    EXPECT_EQ(tv.shows("SORTEIO: "), route.interface == 1) << "only the cloud layout has this caption";
}

// No frame passes between the presses, so one that was lost or counted twice would show.
TEST(Wizard, AKeyboardTakesAFreshTelevisionToEachRouteAndTheNextStartGoesStraightThere) {
    for (const Route& route : routes) {
        SCOPED_TRACE(route.screen);
        Journey tv;
        tv.press(Key::submit);
        enter(tv, "00");
        enter(tv, "25");
        // The first and the third press are against the ends of the row.
        for (const int option : {route.interface, route.quality}) {
            // From option 1 the choice goes 1, 2, 2: left is stopped by one end and the second
            // right by the other. Option 1 then needs one step back.
            tv.press({Key::left, Key::right, Key::right});
            if (option == 1) tv.press(Key::left);
            tv.press(Key::submit);
        }
        // The answers are held back until the summary is confirmed.
        EXPECT_FALSE(tv.settings.has("SVCODE"));
        // Submit and the digit 1 both confirm the summary, so the routes share the two keys
        // between them.
        tv.press(route.quality == 1 ? Key::submit : Key::digit1);
        expectConfiguredFor(tv, route);
    }
}

TEST(Wizard, TouchAloneReachesTheSameRoutes) {
    for (const Route& route : routes) {
        SCOPED_TRACE(route.screen);
        Journey tv;
        // The first "Avançar" meets a lone "0", which is too short for a server code, so the panel
        // stays and the second "0" completes "00".
        touch(tv, {"Brasil", "0", "Avançar", "0"});
        touchButton(tv, "OK");
        touch(tv, {"2", "5", "Avançar", route.interface == 1 ? "Painel Nuvem" : "Clássico",
                   route.quality == 1 ? "Alta" : "Baixa"});
        tv.advance(0.4);
        // The venue number has a label of its own, apart from the rest of the summary.
        EXPECT_THAT(tv.texts(), IsSupersetOf({route.summary, std::string("25")}));
        touchButton(tv, "Confirmar");
        expectConfiguredFor(tv, route);
    }
}

TEST(Wizard, ArrowsAndSubmitAloneAreEnough) {
    using enum Key;
    Journey tv;
    tv.press(submit);
    // Two steps left pick "m", one up picks "j", and two right and one down reach the key that
    // closes the panel.
    tv.press({left, left, submit, up, submit, right, right, down, submit});
    EXPECT_TRUE(tv.waitForText("Digite o número do PDV", 1));
    // The first submit enters 3 and the second accepts it. The other three take the first layout,
    // the first quality and the summary.
    tv.press({down, submit, up, submit, submit, submit, submit});
    EXPECT_EQ(tv.screen(), Scene_Lobby);
    EXPECT_EQ(tv.settings.text("SVCODE"), "mj");
    EXPECT_EQ(tv.settings.integer("SVBD"), 3);
}

TEST(Wizard, RefusesWhatIsNoServerWordOrNoWholeNumber) {
    Journey tv;
    // Tries the submit key and then the button, and the same heading must still be up after both.
    // The field is emptied at the end so that the next text starts clean.
    const auto expectRefused = [&](std::string_view text, std::string_view heading) {
        enter(tv, text);
        touch(tv, {"Avançar"});
        EXPECT_TRUE(tv.shows(heading)) << text;
        erase(tv, text);
    };
    tv.press(Key::submit);
    // Too short, or with a dot, slash, at sign, blank or accented letter. The code becomes part of
    // the server's address.
    for (const char* word : {"", "a", "a.b", "x/y", "me@evil", "a b", "é"}) expectRefused(word, "código do servidor");
    enter(tv, "Sul-2");
    // The last one is one more than a signed 32-bit integer can hold; the others are empty,
    // incomplete, mixed with a letter or not whole.
    for (const char* id : {"", " ", "-", "1a", "2,5", "2147483648"}) expectRefused(id, "número do PDV");

    // After a touch, the first press on the next panel counts too.
    tv.type(" -7 ");
    touch(tv, {"Avançar"});
    tv.press({Key::submit, Key::submit, Key::submit});
    // The blanks around " -7 " are dropped and the minus sign is kept, although a blank or a minus
    // alone was refused above.
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(Values{{"SVCODE", "Sul-2"}, {"SVBD", -7}}));
}

TEST(Wizard, TheWipeEmptiesTheStoreAndStartsAgain) {
    for (const bool byTouch : {false, true}) {
        Journey tv({.settings = {{"SVCODE", "old"}, {"VEXTA", 0}, {"VAD", 1}}});
        // An existing VEXTA of 0 survives the start, so the 1 found after the wipe must have been
        // written by it.
        EXPECT_EQ(tv.settings.integer("VEXTA"), 0);
        tv.press(Key::submit);
        // Until the summary, 1 and 9 are only digits.
        enter(tv, "19");
        enter(tv, "91");
        // These digits fall on the two rows of options, where they must neither wipe nor confirm;
        // the submits pass the rows.
        tv.press({Key::digit9, Key::submit, Key::digit1, Key::submit});
        EXPECT_THAT(tv.screensOpened(), ElementsAre(0));

        byTouch ? touch(tv, {"Recomeçar"}) : tv.press(Key::digit9);
        EXPECT_THAT(tv.screensOpened(), ElementsAre(0, 0));
        // Compared for equality, so SVCODE and VAD have to be gone and nothing but VEXTA may be
        // left.
        EXPECT_EQ(tv.settings.values(), (Values{{"VEXTA", 1}}));
        EXPECT_TRUE(tv.waitForText("Confirme o seu país", 1));
    }
}

TEST(Wizard, RunsWhenTheStoredSettingsLeadNowhere) {
    // In turn: no venue, no code, neither layout nor quality, a quality outside 1 and 2, and a
    // layout outside 1 and 2.
    const Values stores[] = {
        {{"SVCODE", "00"}, {"GRAPH", 1}, {"VER", 1}},
        {{"SVBD", 25}, {"GRAPH", 1}, {"VER", 1}},
        {{"SVCODE", "00"}, {"SVBD", 25}, {"SVVR", 1}},
        {{"SVCODE", "00"}, {"SVBD", 25}, {"GRAPH", 1}, {"VER", 3}},
        {{"SVCODE", "00"}, {"SVBD", 25}, {"GRAPH", 3}, {"VER", 1}},
    };
    for (const Values& stored : stores) {
        Journey tv({.settings = stored});
        tv.press(Key::submit);
        // One submit leads from the country to the server code, which shows that the wizard is
        // running rather than a lobby.
        EXPECT_TRUE(tv.waitForText("código do servidor", 1));
    }
}

// UniPatch in the store marks the one-time wipe as done, so the default spares a test that wipe.
rig::Setup withForm(Values stored = {{"UniPatch", 1}}) {
    Config config;
    config.start = Config::Start::form;
    return {.settings = std::move(stored), .config = config};
}

TEST(Form, WipesAConfiguredTelevisionOnceAndIsThenFilledInWithAKeyboard) {
    Journey tv(withForm(rig::television()));
    tv.advance(1);
    // The wipe opens the start screen a second time.
    EXPECT_THAT(tv.screensOpened(), ElementsAre(0, 0));
    EXPECT_EQ(tv.settings.values(), (Values{{"UniPatch", 1}, {"VEXTA", 1}}));

    // Nothing above the first country or below the last, and no key counts while the pile moves.
    tv.press({Key::up, Key::down, Key::down, Key::submit});
    // Of the four presses only the first down counts. Up has nothing above it, and the second down
    // and the submit arrive while the pile is moving.
    tv.advance(0.4);
    EXPECT_THAT(tv.texts(), Contains("Angola"));
    // From the second country the first step reaches the third and the next one meets the end,
    // which is why FLAG becomes 3 below.
    for (int i = 0; i < 2; ++i) {
        tv.press(Key::down);
        tv.advance(0.4);
    }
    tv.press(Key::submit);
    enter(tv, "00");
    enter(tv, "25");
    tv.advance(0.4);
    EXPECT_THAT(tv.texts(), Contains("Escriba el código del servidor\ny el número de su PDV."));

    // Up and submit tick the light version, stored as SVVR 3, and down and submit press the go
    // button.
    tv.press({Key::up, Key::submit, Key::down, Key::submit});
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(Values{{"SVCODE", "00"}, {"SVBD", 25}, {"FLAG", 3}, {"SVVR", 3}}));
    // The settings are stored at once, but the lobby opens a moment later.
    EXPECT_EQ(tv.screen(), Scene_Start);
    EXPECT_TRUE(tv.waitForScreen(Scene_LobbyLight, 2));
    expectWorkingLobby(tv, Scene_LobbyLight, Host::television, "PE-00/25-");

    tv.restart();
    tv.frame(0.1);
    // The UniPatch mark is still stored, so this start does not wipe again.
    EXPECT_EQ(tv.screen(), Scene_LobbyLight);
}

TEST(Form, ArrowsAndSubmitAloneAreEnough) {
    using enum Key;
    Journey tv(withForm());
    // After the country, down reaches the 9, which is entered twice, and up reaches the key that
    // accepts it. The same moves enter 3 as the venue, and the last submit starts the lobby.
    tv.press({submit, down, submit, submit, up, submit, down, submit, up, submit, submit});
    EXPECT_TRUE(tv.waitForScreen(Scene_Lobby, 2));
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(Values{{"SVCODE", "99"}, {"SVBD", 3}, {"FLAG", 1}, {"SVVR", 1}}));
}

TEST(Form, TouchAloneIsEnough) {
    Journey tv(withForm());
    // The arrow has no text to find it by, so it is touched by its position.
    constexpr Vec2 downArrow{960, 854};
    tv.touch(downArrow);
    touch(tv, {"Angola", "s", "u", "l"});
    touchButton(tv, "OK");
    // With a code but no venue yet, the go button is not on screen.
    EXPECT_FALSE(tv.shows("Começar"));
    touch(tv, {"4", "2", "Versão leve (aparelhos simples)", "Começar"});
    EXPECT_TRUE(tv.waitForScreen(Scene_LobbyLight, 2));
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(Values{{"SVCODE", "sul"}, {"SVBD", 42}, {"FLAG", 2}, {"SVVR", 3}}));
}

TEST(Form, StoresNothingUntilBothFieldsAreRight) {
    // Settings without a lobby do not skip the form.
    const Values before{{"UniPatch", 1}, {"VEXTA", 1}, {"SVCODE", "old"}, {"SVBD", 9}, {"SVVR", 2}};
    // The mark in the store prevents the wipe, so the old values stay and any early write would
    // show against them.
    Journey tv(withForm(before));
    tv.press(Key::submit);
    // A refused code keeps the keyboard, so the digit joins it.
    enter(tv, "a");
    // "a" alone is too short and stays in the field, so this makes "a1", which is accepted.
    enter(tv, "1");
    enter(tv, "2x");
    tv.press(Key::submit);
    // As long as the other tests give a good form to open its lobby.
    tv.advance(2);
    EXPECT_THAT(tv.texts(), IsSupersetOf({"a1", "2x"}));
    EXPECT_EQ(tv.settings.values(), before);

    // A touch gets past a bad code, but the go button does not. Each field is emptied when it is chosen.
    touch(tv, {"a1"});
    enter(tv, "a.b");
    touch(tv, {"2x"});
    enter(tv, "25");
    tv.press(Key::submit);
    tv.advance(2);
    EXPECT_THAT(tv.texts(), IsSupersetOf({"a.b", "25"}));
    EXPECT_EQ(tv.settings.values(), before);

    // Two steps up from the go button lead back to the code.
    tv.press({Key::up, Key::up});
    enter(tv, "00");
    enter(tv, "25");
    tv.press(Key::submit);
    EXPECT_TRUE(tv.waitForScreen(Scene_Lobby, 2));
    EXPECT_THAT(tv.settings.values(), IsSupersetOf(Values{{"SVCODE", "00"}, {"SVBD", 25}}));
}

TEST(Phone, StoresOnlyTheDefaultsThatAreMissingAndOpensTheLobby) {
    const Values defaults{
        {"VEXTA", 0}, {"CID", "0f8fad5bd9cb469fa16570867728950e"}, {"SVCODE", "sul"}, {"SVBD", 25}, {"FLAG", 2}};
    // Has the same five keys as the defaults but other values, so an overwritten one would be
    // noticed.
    const Values earlier{{"VEXTA", 1}, {"CID", "old"}, {"SVCODE", "00"}, {"SVBD", 7}, {"FLAG", 3}};
    Config config;
    config.start = Config::Start::phone;
    // Code, venue and country, which end up in SVCODE, SVBD and FLAG when the store has none.
    config.phone = {"sul", 25, 2};
    for (const Values& stored : {Values{}, earlier}) {
        Journey phone({.settings = stored, .config = config});
        phone.frame(0.1);
        EXPECT_EQ(phone.screen(), Scene_Lobby);
        EXPECT_THAT(phone.settings.values(), IsSupersetOf(stored.empty() ? defaults : earlier));
        if (stored.empty()) expectWorkingLobby(phone, Scene_Lobby, Host::phone, "AO-sul/25-");
    }
}

}  // namespace
}  // namespace bingo
