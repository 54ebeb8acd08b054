// The look of the wizard's panels, each of which fills the screen. All but the first begin inactive.
#pragma once

#include <array>
#include <functional>

#include "stage/controls.hpp"

namespace bingo::start {

struct CountryPanel {
    Ref<Object> root;
    Ref<Button> card;
};

struct EntryPanel {
    Ref<Object> root;
    Ref<InputField> field;
    Ref<Button> next;
    // Draws the eye to what the field accepts.
    std::function<void()> pointOutRule;
};

struct OptionPanel {
    Ref<Object> root;
    Ref<Object> selector;
    std::array<Ref<Button>, 2> cards;
};

struct SummaryPanel {
    Ref<Object> root;
    Ref<Label> text;
    Ref<Image> flag;
    Ref<Button> confirm;
    Ref<Button> wipe;
};

CountryPanel addCountryPanel(Object& parent);
EntryPanel addServerPanel(Object& parent);
EntryPanel addVenuePanel(Object& parent);
OptionPanel addInterfacePanel(Object& parent);
OptionPanel addQualityPanel(Object& parent);
SummaryPanel addSummaryPanel(Object& parent);

}  // namespace bingo::start
