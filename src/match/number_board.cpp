/*
 * Colours the label of the ball just drawn and recolours that of the ball before it, which the
 * first ball lacks.
 */
#include "match/number_board.hpp"

#include "match/draw_state.hpp"

namespace bingo {

void MarcandoNumerosJogados::AtualizandoTabela() {
    const auto paint = [&](int ordinal, Color color) {
        tabelaDeNumeros.at(static_cast<std::size_t>(ballNumber(ordinal)))->color = color;
    };
    const int ordinal = BallJourney::Instance->actualBall;
    paint(ordinal, marcadoAtual);
    if (ordinal > 1) paint(ordinal - 1, marcadoAnterior);
}

}  // namespace bingo
