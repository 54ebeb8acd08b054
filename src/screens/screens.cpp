#include "screens/screens.hpp"

#include "feed/screen_numbers.hpp"
#include "screens/screen.hpp"

namespace bingo {
namespace {

void build(const Screen& screen) {
    static_cast<void>(screen);
}

}  // namespace

ScreenBuilder showScreens(Config config) {
    return [config = std::move(config)](int number, Object& root) {
        build({number, root, config, isLight(number), root.stage().settings().integer("GRAPH") == 1});
    };
}

}  // namespace bingo
