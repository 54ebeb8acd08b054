// The posters of the featured matches.
#include "screens/lobby/pieces.hpp"

namespace bingo::lobby {
namespace {

// The controller places its labels round the centre of a sheet of this size, with y upwards.
constexpr Vec2 sheet{1080, 720};

// Sheet points have y upwards and boxes have it downwards, so y changes sign before the centre of
// the sheet is added. The chip at {-266, -195}, for example, gets its centre at 540 - 266 = 274
// and 360 + 195 = 555.
Box onSheet(Vec2 point, Vec2 size) {
    return Box::around(sheet * 0.5 + Vec2{point.x, -point.y}, size);
}

// The label is made round the origin and anchored halfway along both sides of the table, so its
// offset counts from the middle of the sheet. The text stays empty here.
Label& addPlaced(Object& table, Vec2 size, TextStyle style) {
    Label& label = addLabel(table, Box::around({}, size), "", std::move(style));
    label.object().anchors = {0.5, 0.5, 0, 0};
    return label;
}

Plate chip() {
    return {.radius = kit::pill, .fill = rgb(0x12041C).withAlpha(0.62), .border = 2, .edge = kit::brass};
}

// The labels come first because the captions below them take the Refs that these lines fill. An
// offset set before its label exists would have no object to go to.
void addLabels(const Lobby& lobby, Object& table) {
    PartidasDestaque_Controller& featured = lobby.featured;
    featured.Titulo_Tabela = addPlaced(table, {1000, 110}, kit::prizeText(88));
    featured.Keno_Tabela = addPlaced(table, {800, 150}, kit::prizeText(140));
    featured.Dia_Tabela = addPlaced(table, {460, 64}, kit::amountText(48));
    featured.Doacoes_Titulo_Tabela = addPlaced(table, {200, 50}, kit::captionText(35));
    featured.Doacao_Tabela = addPlaced(table, {220, 60}, kit::amountText(46));
    featured.Doacoes_Titulo_Tabela_2 = addPlaced(table, {220, 50}, kit::captionText(35));
    featured.Doacao_Tabela_2 = addPlaced(table, {220, 60}, kit::amountText(46));
    lobby.captions.superMatch = {"SUPER PARTIDA", featured.Titulo_Tabela};
    lobby.captions.inDay = {"No Dia:", featured.Doacoes_Titulo_Tabela};
    lobby.captions.anticipated = {"Antecipado:", featured.Doacoes_Titulo_Tabela_2};

    // The places of the captions are below those of their amounts, and the second date's is off centre.
    featured.Doacoes_Titulo_Tabela_2->object().offset = {22, -54};
    featured.Doacao_Tabela_2->object().offset = {2, 0};
    kit::follow(table, [&featured] {
        // A second date counts as present as soon as its title has text. The first date then makes
        // room to the left: its title goes from 10 to -58, its amount from -14 to -40 and the day
        // from 4 to -50. This runs as a binding because the texts can change from one match to the
        // next.
        const bool second = !featured.Doacoes_Titulo_Tabela_2->text.empty();
        featured.Doacoes_Titulo_Tabela->object().offset = second ? Vec2{-58, -54} : Vec2{10, -47};
        featured.Doacao_Tabela->object().offset = second ? Vec2{-40, 0} : Vec2{-14, 0};
        featured.Dia_Tabela->object().offset = second ? Vec2{-50, 12} : Vec2{4, 2};
    });
}

// What lies under the labels of each table.
void addSettings(const Lobby& lobby, Object& table) {
    // One test serves both settings, once as it is and once negated, so exactly one of them is
    // meant to show. It captures the controller and not `lobby`, which is gone once the screen is
    // built.
    const auto second = [&featured = lobby.featured] { return !featured.Doacoes_Titulo_Tabela_2->text.empty(); };
    const TextStyle note = kit::nameText(35, kit::cream);

    // With one date the chips lie low on the sheet. Their centres are at x 274 and 806 and they
    // are 500 wide, so they cover 24 to 524 and 556 to 1056, with a gap of 32 between them.
    Object& one = table.child("first setting");
    addImage(one, onSheet({-266, -195}, {500, 92}), chip());
    addImage(one, onSheet({266, -195}, {500, 92}), chip());
    lobby.captions.donationOf_Highlight1 = {"Garanta já a sua cartela e concorra!",
                                            addLabel(one, onSheet({0, -296}, {980, 50}), "", note)};
    kit::showWhile(one, [second] { return !second(); });

    // With two dates the chips move to the top: the wide one covers y 22 to 102 and the pair below
    // it 117 to 201.
    Object& two = table.child("second setting");
    addImage(two, onSheet({0, 298}, {560, 80}), chip());
    addImage(two, onSheet({-266, 201}, {500, 84}), chip());
    addImage(two, onSheet({266, 201}, {500, 84}), chip());
    lobby.captions.donationOf_Highlight2 = {"Antecipe a sua doação e concorra!",
                                            addLabel(two, onSheet({0, -324}, {980, 44}), "", note)};
    kit::showWhile(two, second);
}

// Everything of the sign hangs on one object, so that the binding at the end can move glow, coins,
// marquee and tag together.
Object& addPrizeSign(const Lobby& lobby, Object& table) {
    Object& sign = table.child("prize sign");
    kit::addGlow(sign, onSheet({0, -10}, {1080, 620}), kit::warmLight.withAlpha(0.55));
    // The same picture serves both sides. A scale of -1 mirrors the left one, centred at x 140,
    // against the right one at x 940.
    for (const double side : {-1.0, 1.0}) {
        addImage(sign, onSheet({side * 400, 112}, {200, 130}), "lobby/coins").object().scale.x = side;
    }
    kit::addMarquee(sign, onSheet({3, -10}, {920, 220}), lobby.detail,
                    {.radius = 70, .band = 28, .face = kit::fill::wine});
    Object& tag =
        addImage(sign, onSheet({3, 108}, {260, 64}), kit::goldFrame(kit::pill, kit::fill::goldFace, 3)).object();
    addLabel(tag, tag.area(), "KENO", kit::amountText(44, kit::ink));
    // The capture is a reference to the controller's Ref and not a copy of it, because addLabels
    // fills that Ref only after this function has returned. At a label position of 10 the sign has
    // no offset and stands where it was built.
    kit::follow(sign,
                [&sign, &prize = lobby.featured.Keno_Tabela] { sign.offset.y = prize->object().position.y - 10; });
    return sign;
}

// The poster's whole course hangs on NextAnim: closed, opening, staying, and from there either
// turning or renewing and back to staying. The controller's methods are called from within the
// states, so that new texts arrive at a chosen moment.
void addTimeline(const Lobby& lobby, Animator& animator, Object& poster, Particles& sparks) {
    using Table = PartidasDestaque_Controller;
    Table& featured = lobby.featured;
    // This asks for the next table and for more than one featured match. With two or more, the
    // plain test for the next table in "staying" holds as well, so the stricter one has to stand
    // before it.
    const auto turns = [](const Animator& table) {
        return table.integer(anim::NextAnim) == anim::nextTable && table.integer(anim::QtdDestaques) > 1;
    };
    // This is set on the animator and not on one state, so the end of the tables closes the poster
    // even halfway through a turn.
    animator.on(anim::NextAnim, anim::tablesEnd, "closed");
    animator.state("closed").when(anim::NextAnim, anim::tableStays, "opening");
    // The fade takes no time and only restores full opacity, since a turn that was cut short by
    // closing can leave the poster faint.
    animator.state("opening").tween(poster, Fade{1}, 0s, 0s).at(0.7s, sparks, &Particles::play).then("staying");
    animator.state("staying").when(turns, "turning").when(anim::NextAnim, anim::nextTable, "renewing");
    // The texts change at 0.35s, when the poster has just faded out, and it starts to come back at
    // 0.4s. Moving the update out of that gap would show the change. PutAnimatorToStay comes at
    // 0.8s, before "staying" tests NextAnim again.
    animator.state("turning")
        .tween(poster, Fade{0}, 0s, 0.35s)
        .at(0.35s, featured, &Table::Update_Destaques_Table_Animator)
        .tween(poster, Fade{1}, 0.4s, 0.8s)
        .at(0.7s, sparks, &Particles::play)
        .at(0.8s, featured, &Table::PutAnimatorToStay)
        .then("staying");
    // A lone match stays up, and only takes the texts of the latest document.
    animator.state("renewing")
        .at(0s, featured, &Table::Update_Destaques_Table_Animator)
        .at(0s, sparks, &Particles::play)
        .at(0s, featured, &Table::PutAnimatorToStay)
        .then("staying");
}

}  // namespace

void addFeaturedPanel(const Lobby& lobby, const CentralFrame& frame) {
    PartidasDestaque_Controller& featured = lobby.featured;
    // The sprites, the titles and both lists of colours have three entries each, in either layout.
    // Keep their lengths equal when you add a style.
    featured.tabelaSprites = {kit::tierPanel({rgb(0x6A2BC0), rgb(0x2A0C58)}, 20),
                              kit::tierPanel({rgb(0xC01E30), rgb(0x5C0815)}, 20),
                              kit::tierPanel(kit::fill::kuadra, 20)};
    if (lobby.cloud) {
        featured.tabelaSprites = {kit::bar({rgb(0x1F6FE0), rgb(0x0E3C94)}, 18),
                                  kit::bar({rgb(0x6A2BC0), rgb(0x35157A)}, 18), kit::bar(kit::fill::blueBar, 18)};
    }
    featured.Partida_Destaque_Titulo = {"DESTAQUE DO DIA", "SUPER PARTIDA", "EDIÇÃO ESPECIAL"};
    featured.FontColor01_Destaque = {white, white, white};
    featured.FontColor02_Destaque = {kit::gold, kit::gold, kit::gold};

    Object& panel = frame.root.child("featured");
    lobby.captions.highlightOfDay = {"EM CARTAZ", addLabel(panel, frame.heading, "", frame.headingStyle)};
    Object& poster = panel.child("poster", frame.body);
    // The backing image is on the poster itself, so it has the size of the frame's body and is not
    // scaled with the table.
    featured.Tabela_Sprite = poster.add<Image>();

    // The classic frame is tall enough for a row of balls under the sheet.
    const double scale = std::min(frame.body.w / sheet.x, frame.body.h / sheet.y);
    // The smaller ratio makes the whole sheet fit. Classic: 880 / 1080 = 0.815 against 746 / 720 =
    // 1.036, so the sheet is about 587 high, centred at y 293, and leaves room for the balls at
    // 604 to 720. Cloud: the height decides, with 564 / 720 = 0.783.
    Object& table = poster.child("table", Box::around({frame.body.w / 2, std::round(sheet.y * scale / 2)}, sheet));
    table.scale = {scale, scale};
    if (!lobby.cloud) addBingoBalls(poster, Box::around({frame.body.w / 2, 662}, {640, 116}));
    // The order of these three is the order of the layers: the sign at the bottom, then the chips,
    // then the labels that have to stay readable over both.
    addPrizeSign(lobby, table);
    addSettings(lobby, table);
    addLabels(lobby, table);

    Particles& sparks = kit::addParticles(table, onSheet({0, 0}, {600, 60}), kit::sparkBurst(lobby.detail));
    auto& animator = frame.root.add<Animator>();
    addTimeline(lobby, animator, poster, sparks);
    // Every state but "closed" counts as shown, so the panel stays in place while only the poster
    // fades during a turn.
    kit::easeInWhile(panel, [&animator] { return animator.stateName() != "closed"; });
    // The controller and the cycle get the same animator, so a NextAnim set through either of them
    // moves this one timeline.
    featured.Main_Tabela_Destaques = animator;
    lobby.cycle.Highlights_Screen = animator;
}

}  // namespace bingo::lobby
