/*
 * Shows the featured matches one poster at a time on a single set of labels. The first choice and
 * the later timeline turns both end in show(), which records the table number, then sets sprite,
 * background, label places, colours and texts for it. Table numbers run from 1 to 3, while the
 * arrays are indexed from 0, so each lookup subtracts one.
 */
#include "lobby/featured_matches.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "lobby/background.hpp"
#include "lobby/lobby_feed.hpp"
#include "lobby/schedule_text.hpp"

namespace bingo {
namespace {

void put(const Ref<Label>& label, Vec2 position) {
    label->object().setAnchoredPosition(position);
}

}  // namespace

void PartidasDestaque_Controller::Definindo_Primeira_Tabela_Sprite() {
    for (int table = 1; table <= tables; ++table) {
        // The first choice goes by the document's flags, while the later turns go by blank() on
        // the stored records.
        if (DownloadLobbyData::Instance->hasPartidaDestaque.at(table - 1) != "1") continue;
        show(table);
        firstTimeDecision = true;
        return;
    }
}

void PartidasDestaque_Controller::Update_Destaques_Table_Animator() {
    if (actualTableShowing < 1 || actualTableShowing > tables) return;
    for (int step = 0; step < tables; ++step) {
        // The number on show counts from 1, so taken as an index it already points at the next
        // table. With table 2 on show the rows tried are 2, 0 and 1, which are tables 3, 1 and 2.
        // The last step comes back to the table on show, and if all are blank nothing changes.
        const int row = (actualTableShowing + step) % tables;
        if (!Lista_Partidas_Destaque.at(row).blank()) return show(row + 1);
    }
}

void PartidasDestaque_Controller::PutAnimatorToStay() {
    Main_Tabela_Destaques->setInteger(anim::NextAnim, anim::tableStays);
}

bool PartidasDestaque_Controller::hasMatch() const {
    // A record is blank only while its Keno amount is the single space it starts with; an empty
    // amount counts as a match.
    return !std::ranges::all_of(Lista_Partidas_Destaque, &PartidasDestaqueData::blank);
}

void PartidasDestaque_Controller::colorBackground() const {
    BackgroundSprite_Controller& background = *BackgroundSprite_Controller::Instance;
    if (actualTableShowing == 1) background.ChangeBackground_Red();
    if (actualTableShowing == 2) background.ChangeBackground_Orange();
    if (actualTableShowing == 3) background.ChangeBackground_Blue();
}

void PartidasDestaque_Controller::show(int table) {
    const int row = table - 1;
    // This must come before colorBackground(), which picks the background by this number.
    actualTableShowing = table;
    Tabela_Sprite->sprite = tabelaSprites.at(row);
    colorBackground();

    // The third table has no arrangement of its own, and keeps that of the table before it.
    if (table == 1) arrangeFirstTable();
    if (table == 2) arrangeSecondTable();
    Titulo_Tabela->color = Dia_Tabela->color = Doacao_Tabela->color = FontColor01_Destaque.at(row);
    Keno_Tabela->color = Doacoes_Titulo_Tabela->color = FontColor02_Destaque.at(row);

    const PartidasDestaqueData& match = Lista_Partidas_Destaque.at(row);
    Titulo_Tabela->text = Partida_Destaque_Titulo.at(row);
    Dia_Tabela->text = fmt::format("{}{} - {}", table == 2 ? "Dia " : "", firstFive(match.partida_Data),
                                   firstFive(match.partida_Hora));
    Keno_Tabela->text = "$" + match.partida_Keno;
    Doacao_Tabela->text = "$" + match.partida_Doacao;
    Doacao_Tabela_2->text = "$" + match.partida_Doacao_Antecipada;
}

void PartidasDestaque_Controller::arrangeFirstTable() {
    put(Titulo_Tabela, {0, 230});
    put(Dia_Tabela, {-270, -195});
    put(Keno_Tabela, {3, -10});
    put(Doacoes_Titulo_Tabela, {135, -240});
    put(Doacao_Tabela, {385, -193});
    Doacoes_Titulo_Tabela->text = "Doação de:";
    Doacoes_Titulo_Tabela_2->text.clear();
    // The first poster has a single donation. The second pair is hidden by colour, because show()
    // goes on to write the early amount into Doacao_Tabela_2 whichever table it shows.
    Doacao_Tabela_2->color = Doacoes_Titulo_Tabela_2->color = FontColor_Transparency;
}

void PartidasDestaque_Controller::arrangeSecondTable() {
    put(Titulo_Tabela, {0, -250});
    put(Dia_Tabela, {50, 310});
    put(Keno_Tabela, {3, -32});
    put(Doacoes_Titulo_Tabela, {203, 147});
    put(Doacao_Tabela, {405, 201});
    put(Doacoes_Titulo_Tabela_2, {-401, 147});
    put(Doacao_Tabela_2, {-150, 201});
    Doacoes_Titulo_Tabela->text = "No Dia:";
    Doacoes_Titulo_Tabela_2->text = "Antecipado:";
    // show() colours only the other five labels, so this pair must get its colours back here after
    // the first table has made it transparent.
    Doacao_Tabela_2->color = FontColor01_Destaque[1];
    Doacoes_Titulo_Tabela_2->color = FontColor02_Destaque[1];
}

}  // namespace bingo
