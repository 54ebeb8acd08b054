/*
 * Shows one button's effects and marks its label.
 */
#include "match/effect_buttons.hpp"

namespace bingo {

void ShowCoin::show(std::size_t label, std::initializer_list<std::size_t> shown) const {
    // Everything is cleared first, so nothing from the previous choice stays on.
    for (const Ref<Object>& effect : effects) effect->active = false;
    for (const Ref<Label>& other : labels) other->color = unselectedColor;
    for (const std::size_t effect : shown) effects.at(effect)->active = true;
    labels.at(label)->color = rgb(0xFF0000);
}

}  // namespace bingo
