/*
 * Builds the six full-screen panels of the wizard and returns references to the parts that the
 * steps need, without attaching any press handlers. Each panel starts from a page: a still root
 * with the progress rail and hints, and a body with the heading and controls that glides in.
 * Country and option panels share the choice cards, and the two entry panels share one builder.
 * The summary is finished late, when its panel is shown, because it depends on the answers held by
 * ConfigController.
 */
#include "screens/start/wizard_panels.hpp"

#include <fmt/core.h>

#include "screens/start/text_entry.hpp"
#include "setup/wizard_steps.hpp"
#include "stage/text_layout.hpp"

namespace bingo::start {
namespace {

// In step order: the position plus one is the step's number, and the count sets the length of the
// rail.
constexpr std::array stepNames{"País", "Servidor", "PDV", "Interface", "Qualidade", "Resumo"};

void addStepMark(Object& panel, Vec2 centre, int step, int current) {
    const std::string number = std::to_string(step);
    // Steps still to come get a plain numbered disc; finished steps and the current one get a
    // ball.
    if (step > current) {
        const Box disc = Box::around(centre, {66, 66});
        addImage(panel, disc, Plate{.radius = kit::pill, .fill = kit::navy, .border = 3, .edge = cardEdge});
        addLabel(panel, disc, number, kit::amountText(30));
        return;
    }
    // The sunshine disc goes under the ball: 96 against 86 leaves a rim of 5 around it.
    if (step == current) {
        kit::addGlow(panel, Box::around(centre, {200, 200}), kit::gold.withAlpha(0.8));
        addImage(panel, Box::around(centre, {96, 96}), kit::bar(kit::fill::sunshine, kit::pill));
    }
    const double side = step == current ? 86 : 72;
    kit::addBall(panel, Box::around(centre, {side, side}), kit::ballPictures.at(static_cast<std::size_t>(step - 1)),
                 number);
}

// The six steps as balls on a rail, lit as far as the current one.
void addProgress(Object& panel, int current) {
    constexpr double spacing = 230;
    // Centres the row: six marks 230 apart run from 385 to 1535, whose middle is 960.
    constexpr Vec2 first{385, 94};
    addImage(panel, {first.x, first.y - 3, spacing * (stepNames.size() - 1), 6}, kit::bar(dimEdge, 0));
    // Lies over the dim rail and ends at the current mark, so step 4 lights 3 * 230 = 690 units.
    // Both rails come before the marks, which cover them.
    if (current > 1) addImage(panel, {first.x, first.y - 3, spacing * (current - 1), 6}, kit::bar(kit::gold, 0));
    int step = 0;
    for (const char* name : stepNames) {
        // The position uses the count from 0; after the increment, the calls below see the step's
        // number from 1.
        const Vec2 centre = first + Vec2{spacing * step++, 0};
        addStepMark(panel, centre, step, current);
        addLabel(panel, Box::around(centre + Vec2{0, 72}, {spacing, 40}), name,
                 step == current ? kit::captionText(28, kit::gold) : kit::bodyText(28, softWhite));
    }
}

// Callers put what should stay still, such as the hint bar, on the root and what should move on
// the body.
struct Page {
    Object& root;
    // Glides in when the panel is shown.
    Object& body;
};

Page addPage(Object& parent, int step, std::string heading) {
    Object& root = parent.child("panel");
    // Only the first step's panel starts visible; the others wait to be activated.
    root.active = step == 1;
    addProgress(root, step);
    Object& body = root.child("body");
    body.add<Animator>()
        .state("arriving")
        .tween(body, Move{{90, 0}, {0, 0}}, 0s, 0.3s, ease::out)
        .tween(body, Fade{0.2, 1}, 0s, 0.2s, ease::out);
    addHeading(body, 244, std::move(heading));
    return {root, body};
}

struct Choice {
    const char* name;
    const char* remark;
    const char* picture;
    // Where the picture leaves room for a ball.
    Box ball = {};
};

// Takes name and flag from the first entry of the country list, so reordering that list changes
// this card.
constexpr Choice brazil{countries.front().name, "Português", countries.front().flag};
constexpr Choice cloudPanel{
    "Painel Nuvem", "Céu azul e lista com 20 cartelas", "setup/preview-cloud", {40, 46, 106, 106}};
constexpr Choice classic{
    "Clássico", "Palco, cortinas e lista com 10 cartelas", "setup/preview-classic", {184, 41, 117, 117}};
constexpr Choice high{"Alta", "Todas as luzes e efeitos", "setup/preview-high", {222, 68, 228, 228}};
constexpr Choice low{"Baixa", "Mais leve, para aparelhos simples", "setup/preview-low", {222, 68, 228, 228}};

constexpr Box leftCard{215, 340, 700, 520};

Object& addChoice(Object& parent, const Box& box, const Choice& choice) {
    Object& card = addCard(parent, box);
    Object& picture = addImage(card, {14, 14, 672, 378}, choice.picture).object();
    // A choice without a ball box keeps the default empty one and gets no ball.
    if (!choice.ball.empty()) kit::addBall(picture, choice.ball, 49);
    addLabel(card, {24, 402, 652, 64}, choice.name, kit::headingText(52, kit::Look::cloud));
    addLabel(card, {24, 466, 652, 40}, choice.remark, kit::bodyText(28, softWhite));
    return card;
}

// Lets the frame glide to wherever its object has been put.
class Glide : public Component {
public:
    // Starts from the place the object already has, or the first frame would glide in from 0.
    void onStart() override { shownAt_ = object().position.x; }
    void onFrame(double frameTime) override {
        // The exponential makes the glide independent of the frame rate. After a jump of 100 at 60
        // frames a second, the frame trails by about 74, then 55; one frame twice as long also
        // gives 55.
        const double behind = (shownAt_ - object().position.x) * std::exp(-18 * frameTime);
        // Only the offset lags. The position holds the target at once, so code that reads it is
        // not affected by the glide.
        object().offset.x = std::round(behind);
        // Keeps the unrounded value. With the rounded one, a distance of 1 would shrink to 0.74,
        // round back to 1 and never close.
        shownAt_ = object().position.x + behind;
    }

private:
    double shownAt_ = 0;
};

OptionPanel addOptionPanel(Object& parent, int step, std::string heading, const std::array<Choice, 2>& choices) {
    const Page page = addPage(parent, step, std::move(heading));
    OptionPanel panel{page.root, {}, {}};
    Box box = leftCard;
    for (std::size_t option = 0; option < choices.size(); ++option) {
        Object& card = addChoice(page.body, box, choices.at(option));
        // Numbers the names from 1, as in "01 Painel Nuvem".
        card.name = fmt::format("{:02} {}", option + 1, choices.at(option).name);
        panel.cards.at(option) = card.add<Button>();
        // The spacing is the constant of the step code, so the cards and that code share one
        // value.
        box.x += ChooseOption::optionSpacing;
    }
    // Added after the cards, around the first of them, so the selection starts at option 1.
    panel.selector = addSelectorFrame(page.body, leftCard);
    panel.selector->add<Glide>();
    addHintBar(page.root, {{{kit::Arrow::left, kit::Arrow::right}, "Escolher"}, {{"OK"}, "Confirmar"}});
    return panel;
}

EntryPanel addEntryPanel(const Page& page, Keys keys, double width, std::string rule) {
    constexpr double nextWidth = 260;
    // Centres field, button and keyboard as one block. A width of 1220 starts at 350; the field
    // sits 7 further in, so that its focus rim lines up with the keyboard's card.
    const double left = 960 - width / 2;
    InputField& field =
        addField(page.body, {left + 7, 320, width - nextWidth - 34, 92}, keys, {page.body, {left, 494, width, 404}});
    // The field starts closed, and nothing in this function opens it.
    field.interactable = false;
    Button& next = *kit::addButton(page.body, {left + width - nextWidth, 316, nextWidth, 100}, "Avançar", {},
                                   {.color = kit::ButtonColor::green, .textSize = 44})
                        .button;
    next.selectedByPress = false;
    addTypingHints(page.root);
    return {page.root, field, next, addRule(page.body, {160, 430, 1600, 48}, std::move(rule), 32)};
}

constexpr double rowHeight = 80;
// Five rows of 80 with 10 above and below. A sixth caption would need more height here and in the
// value column.
constexpr Box summaryCard{895, 330, 860, 5 * rowHeight + 20};
constexpr Box valueColumn{330, 10, 500, 5 * rowHeight};

Box summaryRow(int row, double left, double width) {
    return {left, valueColumn.y + row * rowHeight, width, rowHeight};
}

TextStyle valueText() {
    return kit::nameText(44, white, Align::left);
}

// Puts captions beside the summary's lines, and adds what those leave out. Only the cloud panel has a line of its own.
void completeSummary(Object& card, Object& body, const ConfigController& answers) {
    // The caption order must match the order of lines that the confirm step writes into the text
    // label, and that differs between the two interfaces.
    const bool cloud = answers.Interface == Interface_Cloud;
    const auto captions = cloud ? std::array{"País", "Interface", "Servidor", "Qualidade", "PDV"}
                                : std::array{"País", "Servidor", "Qualidade", "Interface", "PDV"};
    int row = 0;
    for (const char* caption : captions) {
        // Separates a row from the one above, so the first row gets no line.
        if (row > 0) addImage(card, {30, summaryRow(row, 0, 0).y - 1, summaryCard.w - 60, 2}, kit::bar(dimEdge, 0));
        addLabel(card, summaryRow(row++, 44, 270), caption, kit::captionText(36, kit::paleBlue, Align::left));
    }
    // The 116 clears the flag, which is 96 wide, and leaves a gap of 20.
    addLabel(card, summaryRow(0, valueColumn.x + 116, 380), brazil.name, valueText());
    // Row 3 is "Interface" in the classic order; in the cloud order it is "Qualidade" and must be
    // left alone.
    if (!cloud) addLabel(card, summaryRow(3, valueColumn.x, valueColumn.w), classic.name, valueText());
    addLabel(card, summaryRow(4, valueColumn.x, valueColumn.w), std::to_string(answers.BarID), valueText());

    addChoice(body, {165, summaryCard.y, leftCard.w, leftCard.h}, cloud ? cloudPanel : classic);
}

}  // namespace

CountryPanel addCountryPanel(Object& parent) {
    const Page page = addPage(parent, 1, "Bem-vindo! Confirme o seu país");
    const Box box = Box::around({960, leftCard.centre().y}, leftCard.size());
    auto& card = addChoice(page.body, box, brazil).add<Button>();
    addSelectorFrame(page.body, box);
    addHintBar(page.root, {{{"OK"}, "Confirmar (ou toque na bandeira)"}});
    return {page.root, card};
}

EntryPanel addServerPanel(Object& parent) {
    return addEntryPanel(addPage(parent, 2, "Digite o código do servidor"), Keys::word, 1220,
                         "Duas ou mais letras sem acento, números ou hífens. O principal é 00.");
}

EntryPanel addVenuePanel(Object& parent) {
    return addEntryPanel(addPage(parent, 3, "Digite o número do PDV"), Keys::number, 780,
                         "O número do seu ponto de venda: só algarismos, até 9 dígitos.");
}

OptionPanel addInterfacePanel(Object& parent) {
    return addOptionPanel(parent, 4, "Escolha a interface", {cloudPanel, classic});
}

OptionPanel addQualityPanel(Object& parent) {
    return addOptionPanel(parent, 5, "Escolha a qualidade", {high, low});
}

SummaryPanel addSummaryPanel(Object& parent) {
    const Page page = addPage(parent, 6, "Está tudo certo?");
    Object& card = addCard(page.body, summaryCard);
    // Runs when the panel is shown, since the answers are not known while the wizard is being
    // built. The captures bind to the objects themselves, not to the local page, so they stay
    // valid after this function returns.
    card.add<Animator>().state("shown").at(
        0s, [&card, &body = page.body] { completeSummary(card, body, *ConfigController::Instance); });

    TextStyle lines = valueText();
    lines.verticalAlign = VerticalAlign::top;
    // Line height is a multiple of the text size: 80 / 44, about 1.82, puts successive lines of
    // the one label exactly a row apart.
    lines.lineHeight = rowHeight / lines.size;
    Box textBox = valueColumn;
    // Lowers the text so that the capitals of its first line stand in the middle of the first row.
    textBox.y += std::round((rowHeight - lines.size * capHeight) / 2);
    Label& text = addLabel(card, textBox, "", lines);
    // Has no picture yet; the caller gets the reference to set it.
    Image& flag = addImage(card, {valueColumn.x, valueColumn.y + 15, 96, 54}, {});

    const double top = summaryCard.bottom() + 20;
    const auto confirm = kit::addButton(page.body, {summaryCard.x, top, 480, 84}, "Confirmar", {},
                                        {kit::ButtonColor::green, "setup/tick"});
    const auto wipe = kit::addButton(page.body, {summaryCard.right() - 350, top, 350, 84}, "Recomeçar", {},
                                     {kit::ButtonColor::red, "icon/replay"});
    addHintBar(page.root, {{{"OK", "1"}, "Confirmar"}, {{"9"}, "Apagar tudo e recomeçar"}});
    return {page.root, text, flag, confirm.button, wipe.button};
}

}  // namespace bingo::start
