/*
 * Adds a label that starts empty and a component that fills it in; "XX" stays for a country number
 * without letters.
 */
#include "screens/version_label.hpp"

#include "setup/version_text.hpp"

namespace bingo {

Label& addVersionLabel(Object& parent, const Box& box, TextStyle style) {
    Label& label = addLabel(parent, box, "", std::move(style));
    auto& version = label.object().add<ComplementVersion>();
    version.actualVersion = BINGO_VERSION;
    version.countryLetters = "XX";
    version.versionText = label;
    return label;
}

}  // namespace bingo
