// The settings form that can stand in for the wizard: its fields, its go button and its messages.
#pragma once

#include <string>
#include <vector>

#include "feed/anim.hpp"
#include "stage/animator.hpp"
#include "stage/controls.hpp"

namespace bingo {

namespace anim {
inline constexpr int formCurtainsClose = 1;
}  // namespace anim

enum class FormState { choosingCountry = 0, countryChosen = 1, fieldsActive = 2 };

// Wipes a device the first time it starts with the form, and skips the form once that has been filled in.
class InputActivation : public Component {
public:
    static inline Ref<InputActivation> Instance;
    void onStart() override;
    void onFrame(double frameTime) override;

    void DetectIfCodeValid();
    void DetectIfBarIDValid();
    void CleanCodeFieldOnSelect();
    void CleanBarIDFieldOnSelect();

    Ref<Button> goButton;
    Ref<InputField> getCode;
    Ref<InputField> getBarId;
    Ref<Animator> fadeAnim;
    FormState canDeleteFlags = FormState::choosingCountry;
    // From 1; 0 until one is chosen.
    int selectedCountry = 0;
};

class GoButtonConfig : public Component {
public:
    // Stores the settings and closes the curtain, or does nothing at all if either field is wrong.
    void GoButtonPressed();

    Ref<Toggle> lightVerToggle;
    Ref<Animator> cortinas;
};

// The form's texts in the language of the chosen country.
class MTranslation_FirstTimeConfig : public Component {
public:
    void onFrame(double frameTime) override;

    // By country number, from 1. In a message, "_-_" breaks the line.
    std::vector<std::string> LOCALIZE_message;
    std::vector<std::string> LOCALIZE_message_lightver;
    Ref<Label> message;
    Ref<Label> message_lightver;
};

}  // namespace bingo
