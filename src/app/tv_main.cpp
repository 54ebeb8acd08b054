// bingo-tv: the show on the television of a venue.
#include "app/run.hpp"
#include "screens/screens.hpp"

int main(int argc, char** argv) {
    return bingo::app::run({"bingo-tv", "The bingo display for a television.", bingo::showScreens}, argc, argv);
}
