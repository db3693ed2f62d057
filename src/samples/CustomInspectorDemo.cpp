/*
 * Draws a debug window whose rows are governed by inspector attributes kept as members beside the
 * fields they apply to. Whenever OnGui runs, ShowFields reads those attributes and the current
 * fields afresh, and button presses and toggles change the fields directly, so a change shows from
 * that point on.
 */
#include "common/inspector/InspectorAttributes.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugPanel.h"
#include "engine/drawing/Screen.h"

namespace {

/// Shows its fields as the inspector attributes on them ask.
class CustomInspectorDemo : public DebugPanel {
public:
    NESTED_ENUM(MyEnum, one, two, three, four);

    struct MyClass {
        static void Describe(Type<MyClass>& type) {
            type.Optional("IntValue", &MyClass::IntValue)
                .Optional("StringValue", &MyClass::StringValue)
                .Optional("BoolValue", &MyClass::BoolValue)
                .Optional("EnumValue", &MyClass::EnumValue)
                .Optional("ListValue", &MyClass::ListValue);
        }

        int IntValue = 0;
        std::string StringValue;
        bool BoolValue = false;
        MyEnum EnumValue = MyEnum::one;
        std::vector<int> ListValue;
    };

    static void Describe(Type<CustomInspectorDemo>& type) {
        type.Base<DebugPanel>()
            .Optional("myClassInst", &CustomInspectorDemo::myClassInst)
            .Optional("possibleOptions", &CustomInspectorDemo::possibleOptions)
            .Optional("logMessage", &CustomInspectorDemo::logMessage);
    }

    void OnGui(DebugGui& gui) override {
        gui.Window("Inspector", Rect::Around(Screen::Size() / 2.f, Screen::Size() * 0.7f), false,
                   [&] { ShowFields(gui); });
    }

private:
    void LogString() const { Log::Error("{}", logMessage); }
    bool ShouldShowButton() const { return showButton; }
    bool ShouldShowErrorMessage() const { return myList.empty(); }

    void ShowFields(DebugGui& gui) {
        gui.Label(group.name);
        // Encode yields the fields that MyClass describes, under their described keys. ListValue
        // is left out because hidden names that key, so the two spellings have to agree.
        for (const Data& field : Encode(myClassInst))
            if (!hidden.IsHidden(field.Key())) gui.Label("  " + field.Key());
        gui.Label("Option: " + option);
        for (const std::string& value : choices.GetPossibleValues(*this)) {
            gui.SameLine();
            if (gui.Button(value)) option = value;
        }

        gui.Toggle("Show list", showList);
        // In Dear ImGui's label syntax the text after ### is the button's identity, so the count
        // before it can change without making it a new button. A press adds a copy of myClassInst.
        if (showList == listVisibility.value && gui.Button(fmt::format("{} ({})###list", list.name, myList.size())))
            myList.push_back(myClassInst);
        // The name passed in is ignored, as the only condition is whether myList is empty.
        if (emptyMessage.IsShown([this](const std::string&) { return ShouldShowErrorMessage(); }))
            gui.Label(emptyMessage.message, Color::FromHex(0xf2635f));
        gui.Toggle("Show button", showButton);
        // While the toggle is off, the test stops before gui.Button, so the button is not even
        // submitted.
        if (ShouldShowButton() && gui.Button(button.name)) LogString();
    }

    const GroupAttribute group{"My class"};
    const HidePropertyAttribute hidden{{"ListValue"}};
    MyClass myClassInst;

    const PossibleStringValuesAttribute choices{{"apple", "pear"}, "possibleOptions"};
    std::string option;
    std::vector<std::string> possibleOptions;

    bool showList = false;
    const VisibilityAttribute listVisibility{"showList"};
    const ReorderableListAttribute list{"Add to my list"};
    const MessageAttribute emptyMessage{"The list is empty.", QZMessageType::Error, {}, "ShouldShowErrorMessage"};
    std::vector<MyClass> myList;

    bool showButton = false;
    const ButtonAttribute button{"Log the message"};
    std::string logMessage;
};

} // namespace
