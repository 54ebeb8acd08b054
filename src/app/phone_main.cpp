// bingo-phone: the same show on a phone, which sets itself up.
#include "app/run.hpp"
#include "screens/screens.hpp"

int main(int argc, char** argv) {
    const auto screens = [](bingo::Config config) {
        config.start = bingo::Config::Start::phone;
        return bingo::showScreens(std::move(config));
    };
    return bingo::app::run({"bingo-phone", "The bingo display for a phone.", screens}, argc, argv);
}
