// What both encryption tests encrypt: tongue twisters with accents, blank lines and symbols.
#pragma once

#include <string_view>

namespace bingo {

// Gives both trials a text that spans many cipher blocks and mixes ASCII with characters of
// several bytes in UTF-8. One trial carries those bytes through unchanged, while the other turns
// each such character into "?", so "há" comes back as "h?". The adjacent literals join into one
// text, and a line ends only where "\n" is written: items 4, 5 and 9 each run over two literals
// without a break. The last line has no line break after it.
inline constexpr std::string_view cryptoTestText =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
    "\n"
    "1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"
    "1 - Num ninho de mafagafos há sete mafagafinhos. Quando a mafagafa gafa, gafam os sete mafagafinhos.\n"
    "2 - Trazei três pratos de trigo para três tigres tristes comerem.\n"
    "3 - A aranha arranha a rã. A rã arranha a aranha. Nem a aranha arranha a rã. Nem a rã arranha a aranha.\n"
    "4 - O tempo perguntou ao tempo quanto tempo o tempo tem, o tempo respondeu ao tempo que o tempo tem o tempo "
    "que o tempo tem.\n"
    "5 - Se percebeste, percebeste. Se não percebeste, faz que percebeste para que eu perceba que tu percebeste. "
    "Percebeste?\n"
    "6 - O Rato roeu a rica roupa do rei de Roma! A rainha raivosa rasgou o resto e depois resolveu remendar!\n"
    "7 - Em rápido rapto, um rápido rato raptou três ratos sem deixar rastros.\n"
    "8 - O sabiá não sabia que o sábio sabia que o sabiá não sabia assobiar.\n"
    "9 - Sabendo o que sei e sabendo o que sabes e o que não sabes e o que não sabemos, ambos saberemos se somos "
    "sábios, sabidos ou simplesmente saberemos se somos sabedores.\n"
    "10 - Olha o sapo dentro do saco. O saco com o sapo dentro. O sapo batendo papo e o papo soltando o vento.\n"
    "11 - A Iara agarra e amarra a rara arara de Araraquara.\n"
    "12 - Fala, arara loura. A arara loura falará.\n"
    "13 - Quem a paca cara compra, paca cara pagará.\n"
    "14 - Bagre branco, branco bagre.\n"
    "15 - A mulher barbada tem barba boba babada e um barbado bobo todo babado!\n"
    "\n"
    "{}[]~´`+-;:!@#$%¨&*()_+";

}  // namespace bingo
