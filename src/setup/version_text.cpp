/*
 * Composes the label's text once from the stored settings and then disables itself, so later
 * changes to them don't show.
 */
#include "setup/version_text.hpp"

#include <array>

#include <fmt/core.h>

#include "stage/stage.hpp"

namespace bingo {

void ComplementVersion::onStart() {
    constexpr std::array lettersByCountry{"BUG", "BR", "AO", "PE"};
    const Settings& settings = stage().settings();
    countryNumber = settings.integer("FLAG");
    // Numbers 0 to 3 replace the given letters, while -1 or 4 keeps them. The signed comparison
    // has to precede the cast, which would turn -1 into a huge index.
    if (countryNumber >= 0 && countryNumber < std::ssize(lettersByCountry)) {
        countryLetters = lettersByCountry.at(static_cast<std::size_t>(countryNumber));
    }
    versionText->text =
        fmt::format("{}-{}/{}-{}", countryLetters, settings.text("SVCODE"), settings.integer("SVBD"), actualVersion);
    enabled = false;
}

}  // namespace bingo
