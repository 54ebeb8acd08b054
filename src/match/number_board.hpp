// The board of the numbers 1 to 90, which marks the drawn ones by their text colour.
#pragma once

#include <vector>

#include "stage/widgets.hpp"

namespace bingo {

class MarcandoNumerosJogados : public Component {
public:
    static inline Ref<MarcandoNumerosJogados> Instance;

    // Marks the current ball, and turns the one before it into an earlier one.
    void AtualizandoTabela();

    // Indexed by the number itself, so entry 0 is not used.
    std::vector<Ref<Label>> tabelaDeNumeros;
    Color marcadoAtual;
    Color marcadoAnterior;
};

}  // namespace bingo
