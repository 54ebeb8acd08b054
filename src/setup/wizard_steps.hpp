// The five questions of the first-run wizard. Each reads the keys only at its own step, and an answer removes its panel
// and shows the next.
#pragma once

#include "setup/wizard_state.hpp"
#include "stage/controls.hpp"

namespace bingo {

class ChooseFlag : public Component {
public:
    static inline Ref<ChooseFlag> Instance;
    void onFrame(double frameTime) override;
    void SubmitFlag();

    Ref<Object> Panel_Flag;
    Ref<Object> Obj_Panel_Line;
    int Option_Number = 0;
};

class ChooseLine : public Component {
public:
    void onFrame(double frameTime) override;
    // Takes only a word that can be part of a host name.
    void SubmitLine();

    Ref<InputField> LineChosen;
    Ref<Object> Line_Panel;
    Ref<Object> Obj_BarID_Panel;
};

class ChooseBarID : public Component {
public:
    static inline Ref<ChooseBarID> Instance;
    void onFrame(double frameTime) override;
    // Takes only a whole number.
    void SubmitBarID();

    Ref<InputField> BarIDChosen;
    Ref<Object> BarID_Panel;
    Ref<Object> Obj_Game_Panel;
};

// A question whose options stand side by side, with a selector frame over one of them.
class ChooseOption : public Component {
public:
    static constexpr double optionSpacing = 790;

    int Option_Number_Actual = 1;
    int Option_Number_Minimum = 1;
    int Option_Number_Maximum = 2;

protected:
    void followArrows(Object& selector);
    // False unless the name of the button just pressed begins with two digits.
    bool takeTouchedOption();
};

class ChooseInterface : public ChooseOption {
public:
    static inline Ref<ChooseInterface> Instance;
    void onFrame(double frameTime) override;
    void Submit_Interface_Touch();

    // 1 once a first "Submit" has been let by: normally the press that took the venue id.
    int bugFix = 0;
    Ref<Object> Interface_Selector;
    Ref<Object> Panel_Interface;
    Ref<Object> Obj_Panel_Version;

private:
    void confirm();
};

class ChooseVersion : public ChooseOption {
public:
    static inline Ref<ChooseVersion> Instance;
    void onFrame(double frameTime) override;
    void Submit_Version_Touch();

    Ref<Object> Version_Selector;
    Ref<Object> Panel_Version;
    Ref<Object> Panel_ConfirmSettings;

private:
    void confirm();
};

}  // namespace bingo
