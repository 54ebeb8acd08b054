// The table of featured matches: up to three posters, shown one at a time.
#pragma once

#include <array>
#include <string>

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
inline constexpr int tableStays = 1;
inline constexpr int nextTable = 2;
inline constexpr int tablesEnd = 5;
// The number of featured matches.
inline constexpr const char* QtdDestaques = "QtdDestaques";
}  // namespace anim

// One featured match; the amounts have no money symbol.
struct PartidasDestaqueData {
    bool blank() const { return partida_Keno == " "; }

    std::string partida_Data;
    std::string partida_Hora;
    std::string partida_Keno = " ";
    std::string partida_Doacao;
    std::string partida_Doacao_Antecipada;
};

class PartidasDestaque_Controller : public Component {
public:
    static constexpr int tables = 3;

    static inline Ref<PartidasDestaque_Controller> Instance;

    // Shows the first match that the lobby document has; without one the choice stays open.
    void Definindo_Primeira_Tabela_Sprite();
    // Timeline events. The first shows the next table that is not blank.
    void Update_Destaques_Table_Animator();
    void PutAnimatorToStay();

    bool hasMatch() const;
    // Gives the lobby the background that goes with the table on show.
    void colorBackground() const;

    // These arrays have one entry for each table.
    std::array<PartidasDestaqueData, tables> Lista_Partidas_Destaque;
    std::array<Sprite, tables> tabelaSprites;
    std::array<std::string, tables> Partida_Destaque_Titulo;
    std::array<Color, tables> FontColor01_Destaque;
    std::array<Color, tables> FontColor02_Destaque;
    Color FontColor_Transparency = transparent;

    int Qtd_Partidas_Destaque_Cadastradas = 0;
    // From 1; 0 before the first choice.
    int actualTableShowing = 0;
    bool firstTimeDecision = false;
    Ref<Animator> Main_Tabela_Destaques;

    Ref<Image> Tabela_Sprite;
    // Each table moves the objects of these labels to places of its own.
    Ref<Label> Titulo_Tabela;
    Ref<Label> Dia_Tabela;
    Ref<Label> Keno_Tabela;
    Ref<Label> Doacoes_Titulo_Tabela;
    Ref<Label> Doacao_Tabela;
    Ref<Label> Doacoes_Titulo_Tabela_2;
    Ref<Label> Doacao_Tabela_2;

private:
    void show(int table);
    void arrangeFirstTable();
    void arrangeSecondTable();
};

}  // namespace bingo
