// The handlers of four buttons, each of which shows an effect of its own and lights its label.
#pragma once

#include <initializer_list>
#include <vector>

#include "stage/widgets.hpp"

namespace bingo {

class ShowCoin : public Component {
public:
    void ShowEffect1() { show(0, {0}); }
    void ShowEffect2() { show(1, {0, 1}); }
    void ShowEffect3() { show(2, {2}); }
    void ShowEffect4() { show(3, {2, 3}); }

    std::vector<Ref<Object>> effects;
    std::vector<Ref<Label>> labels;
    Color unselectedColor = rgb(0x323232);

private:
    void show(std::size_t label, std::initializer_list<std::size_t> shown) const;
};

}  // namespace bingo
