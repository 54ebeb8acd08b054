/*
 * Builds the first set-up of a device: a country picker, and a form with a server code, a venue
 * number, a light-version toggle and a start button. InputActivation holds the chosen country and
 * the fields, GoButtonConfig the toggle and the curtains, and both sit on the root, where the
 * controls' callbacks reach them. A valid form leads from field to field to the start button,
 * whose press sets the curtains going; once they have closed, the lobby is called.
 */
#include "screens/start/form.hpp"

#include "feed/navigation.hpp"
#include "screens/start/text_entry.hpp"
#include "setup/country_picker.hpp"
#include "setup/settings_form.hpp"
#include "stage/stage.hpp"

namespace bingo::start {
namespace {

using kit::Arrow;

constexpr Box formCard{96, 210, 720, 660};
constexpr Box keyboardBox{846, 210, 978, 660};

void addFlagPile(Object& window, FlagsContainer& picker) {
    // The picker lowers the pile for each further country. Turned upside down, with each flag turned back, the pile
    // reads from the top like any list.
    constexpr Vec2 upsideDown{1, -1};
    Object& mirror = window.child("mirror");
    mirror.scale = upsideDown;
    Object& pile = mirror.child("pile");
    Vec2 centre = window.area().centre();
    for (const Country& country : countries) {
        Object& entry = pile.child(country.name, Box::around(centre, {560, 400}));
        entry.scale = upsideDown;
        addImage(entry, {0, 0, 560, 315}, country.flag);
        addLabel(entry, {0, 326, 560, 74}, country.name, kit::headingText(56, kit::Look::cloud));
        // Each country lies higher in the pile's own measure, which the mirror shows as lower. The
        // first entry is centred in the window at y 220, leaving 20 above and below its height of
        // 400.
        centre.y -= FlagsContainer::flagSpacing;
    }
    picker.flagsPile = pile;
    // Follows the list, as the loop does, so a further country needs no change here.
    picker.actualMovementLimit = countries.size();
}

// For fingers: it does what the arrow key does.
void addArrowButton(Object& parent, Vec2 centre, Key key) {
    // Posts a key to the stage rather than calling the picker, so touch and keyboard take the same
    // path.
    const auto press = [&stage = parent.stage(), key] { stage.post({key}); };
    const kit::TouchButton button =
        kit::addButton(parent, Box::around(centre, {220, 88}), "", press, {kit::ButtonColor::blue});
    button.button->selectedByPress = false;
    Object& cap = button.cap->object();
    // The icon points to the right as drawn, and a quarter turn makes it point up or down.
    addImage(cap, Box::around(cap.area().centre(), {52, 52}), "icon/arrow").object().rotation =
        key == Key::up ? -90 : 90;
}

void addCountryPicker(Object& root) {
    constexpr Box windowBox = Box::around({960, 540}, {600, 440});
    Object& page = root.child("country picker");
    auto& picker = page.add<FlagsContainer>();
    picker.scrollSpeed = 4;

    addHeading(page, 110, "Bem-vindo! Escolha o seu país");
    Object& window = addCard(page, windowBox);
    // The pile is far longer than the window; without this the neighbouring flags would show
    // outside the card.
    window.clipsChildren = true;
    // The picker is held by reference: it sits on the page, and this button on a child of that
    // page.
    window.add<Button>([&picker] { picker.PressFlagButton(); });
    addFlagPile(window, picker);
    picker.countrySelectorBorder = addSelectorFrame(page, windowBox);
    addArrowButton(page, {960, 226}, Key::up);
    addArrowButton(page, {960, 854}, Key::down);
    addHintBar(page, {{{Arrow::up, Arrow::down}, "Escolher"}, {{"OK"}, "Confirmar (ou toque na bandeira)"}});
}

// What fills the keyboard's place while no field is being edited.
void addBalls(Object& page) {
    Object& group = page.child("balls", keyboardBox);
    kit::addGlow(group, Box::around({489, 330}, {640, 640}), kit::skyEdge.withAlpha(0.4));
    kit::addBall(group, {110, 70, 190, 190}, 7);
    kit::addBall(group, {720, 420, 190, 190}, 82);
    kit::addBall(group, {130, 360, 230, 230}, 33);
    kit::addBall(group, {630, 70, 240, 240}, 68);
    kit::addBall(group, {319, 160, 340, 340}, 49);
}

Toggle& addLightToggle(Object& card, MTranslation_FirstTimeConfig& messages) {
    Object& row = card.child("toggle", {36, 412, 648, 88});
    row.add<Image>(kit::bar(kit::fill::blueBar, 20));
    Object& square = addImage(row, {16, 14, 60, 60}, kit::bar(kit::fill::lightBar, 14)).object();
    // Empty here, as is the message beside the flag. Both labels are handed to the messages
    // component, which has the texts in each language.
    messages.message_lightver = addLabel(row, {96, 0, 540, 88}, "", kit::bodyText(30, white, Align::left));

    auto& toggle = row.add<Toggle>();
    toggle.takesSubmit = true;
    toggle.focusMark = kit::addFocusRing(row, 20);
    toggle.checkMark = addImage(square, square.area().inset(7), "setup/tick", rgb(0x12803F)).object();
    toggle.checkMark->active = false;
    return toggle;
}

MTranslation_FirstTimeConfig& addMessages(Object& root, Object& card) {
    auto& messages = root.add<MTranslation_FirstTimeConfig>();
    // In both lists the texts begin at index 1, like the country numbers, and they must stay in
    // the same order.
    messages.LOCALIZE_message = {"", "Digite o código do servidor_-_e o número do seu PDV.",
                                 "Introduza o código do servidor_-_e o número do seu PDV.",
                                 "Escriba el código del servidor_-_y el número de su PDV."};
    messages.LOCALIZE_message_lightver = {"", "Versão leve (aparelhos simples)", "Versão leve (aparelhos simples)",
                                          "Versión ligera (equipos sencillos)"};
    messages.message = addLabel(card, {202, 30, 490, 90}, "", kit::bodyText(32, white, Align::left));
    return messages;
}

InputField& addCaptionedField(Object& card, Object& page, const Box& box, std::string caption, Keys keys) {
    addLabel(card, {box.x, box.y - 56, box.w, 44}, std::move(caption),
             kit::captionText(30, kit::paleBlue, Align::left));
    // The kind of keys also decides the keyboard's title. The keyboard takes the same box as the
    // balls.
    return addField(card, box, keys, {page, keyboardBox, keys == Keys::word ? "Código do servidor" : "Número do PDV"});
}

// Choosing a field empties it and opens its keyboard; the keyboard's OK leads on to the next control.
void wireFields(InputActivation& form, const std::function<void()>& pointOutRule) {
    form.getCode->onSelect = [&form] {
        form.CleanCodeFieldOnSelect();
        form.getCode->activate();
    };
    form.getCode->onSubmit = [&form, pointOutRule] {
        form.DetectIfCodeValid();
        // The check gives no result of its own. A field still being edited after it means that the
        // code was refused, so the rule is pointed out.
        if (form.getCode->editing()) pointOutRule();
    };
    form.getBarId->onSelect = [&form] { form.CleanBarIDFieldOnSelect(); };
    // Checked at each change, while the code is checked only on OK.
    form.getBarId->onChange = [&form] { form.DetectIfBarIDValid(); };
    form.getBarId->onSubmit = [&form, pointOutRule] {
        // An empty number keeps the viewer at the field; any other moves the selection on to the
        // start button.
        if (form.getBarId->text().empty()) return pointOutRule();
        form.goButton->select();
    };
}

Animator& addClosingCurtains(Object& root) {
    const kit::Curtains curtains = kit::addCurtains(root, kit::Look::classic, kit::CurtainsAre::open);
    // Shields the form from touches once they move.
    curtains.cloth->add<Selectable>();
    auto& animator = curtains.root->add<Animator>();
    animator.state("open").when(anim::NextAnim, anim::formCurtainsClose, "closing");
    // The lobby is called at the moment the curtains have met, so the change of screen happens
    // behind them.
    kit::closeCurtains(animator.state("closing"), curtains)
        .at(kit::curtainTime, root.add<Scene_GoToLobby>(), &Scene_GoToLobby::GoToSpecificLobby);
    return animator;
}

Button& addGoButton(Object& card, GoButtonConfig& go, const std::function<void()>& pointOutRule) {
    const auto press = [&go, pointOutRule] {
        go.GoButtonPressed();
        // A press that was accepted has moved the curtains' animator away from rest. If it is
        // still at rest, the form was refused. The curtains are looked up at the press, as addForm
        // sets them only after this button is made.
        if (go.cortinas->integer(anim::NextAnim) == anim::atRest) pointOutRule();
    };
    // What keeps its place until there is a venue id.
    constexpr Box box{36, 530, 648, 100};
    // The plate and its words stay for good. The button has the same box and covers them once it
    // is made active.
    addImage(card, box.inset(2), Plate{.radius = 22, .fill = nightBlue, .border = 2, .edge = dimEdge});
    addLabel(card, box, "Preencha os dois campos", kit::bodyText(32, kit::dustyBlue));
    Button& button = *kit::addButton(card, box, "Começar", press, {kit::ButtonColor::green}).button;
    button.takesSubmit = true;
    button.interactable = false;
    button.object().active = false;
    return button;
}

Animator& addFadeIn(Object& page, Object& card, const InputActivation& form) {
    Image& flag = addImage(card, {36, 34, 144, 81}, {});
    auto& fade = page.add<Animator>();
    fade.state("appearing").tween(page, Fade{0, 1}, 0s, 0.3s, ease::out).at(0s, [&flag, &form] {
        // Set when the page appears, because the country is not yet chosen while the form is being
        // built. Countries are numbered from 1, so country 1 takes entry 0.
        flag.sprite = countries.at(static_cast<std::size_t>(form.selectedCountry - 1)).flag;
    });
    fade.enabled = false;
    return fade;
}

}  // namespace

void addForm(Object& root) {
    addCountryPicker(root);
    auto& form = root.add<InputActivation>();
    auto& go = root.add<GoButtonConfig>();

    Object& page = root.child("form");
    addHeading(page, 110, "Configure este aparelho");
    addBalls(page);
    addTypingHints(page);
    Object& card = addCard(page, formCard);
    form.fadeAnim = addFadeIn(page, card, form);
    form.getCode = addCaptionedField(card, page, {40, 204, 380, 84}, "Servidor", Keys::word);
    form.getBarId = addCaptionedField(card, page, {450, 204, 230, 84}, "PDV", Keys::number);
    const auto pointOutRule =
        addRule(card, {30, 310, 660, 80},
                "Servidor: 2 ou mais letras, números ou hífens.\nPDV: só algarismos, até 9 dígitos.", 27);
    // Has to follow the two lines that set the fields, because it hangs its callbacks on them at
    // once. The start button may come later, since it is looked up only when a number is
    // submitted.
    wireFields(form, pointOutRule);

    Toggle& toggle = addLightToggle(card, addMessages(root, card));
    form.goButton = addGoButton(card, go, pointOutRule);
    // Moves between the controls by arrow key are linked by hand: up from the start button to the
    // toggle and down again, and up from the toggle to the server code, not the venue number.
    form.goButton->up = toggle;
    toggle.down = form.goButton;
    toggle.up = form.getCode;

    go.lightVerToggle = toggle;
    go.cortinas = addClosingCurtains(root);
}

}  // namespace bingo::start
