// The version label: country, server word, venue id and build, as in "BR-00/25-1.0".
#pragma once

#include <string>

#include "stage/widgets.hpp"

namespace bingo {

class ComplementVersion : public Component {
public:
    void onStart() override;

    std::string actualVersion;
    int countryNumber = 0;
    // Stays as it is given for a country that has no letters.
    std::string countryLetters;
    Ref<Label> versionText;
};

}  // namespace bingo
