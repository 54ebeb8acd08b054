// The timeline events of the three winner lines: show the tier's next winner, and put the animation back to rest.
#pragma once

#include "stage/component.hpp"

namespace bingo {

class UpdateQuadraLine : public Component {
public:
    void ChangeQuadraLineInfo();
    void ResetQuadraAnimation();
};

class UpdateQuinaLine : public Component {
public:
    void ChangeQuinaLineInfo();
    void ResetQuinaAnimation();
};

class UpdateCartelaLine : public Component {
public:
    static inline Ref<UpdateCartelaLine> Instance;

    void ChangeCartelaLineInfo();
    void ResetCartelaAnimation();

    // 1: the full cards are shown as winners of the accumulated prize.
    int acumulado = 0;
};

}  // namespace bingo
