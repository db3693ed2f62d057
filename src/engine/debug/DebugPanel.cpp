/*
 * Runs the debug panels that are active, all in one shared DebugGui. Activation and deactivation
 * keep the set of panels up to date; the Layout step runs a gui frame over them, and the screen
 * pass draws its result. The gui is created by the first step that finds a panel and dropped by
 * the first that finds none.
 */
#include "engine/debug/DebugPanel.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"

#include <set>

namespace {

struct State {
    std::set<Ref<DebugPanel>> panels;
    /// Exists only while there are panels, so that players pay nothing for it.
    std::optional<DebugGui> gui;
};

PerRun<State> state;

DebugGui::Controls ReadControls() {
    DebugGui::Controls controls;
    controls.screenSize = Screen::Size();
    if (!Input::Touches().empty()) {
        controls.pointer = Input::Touches().front().position;
        // A touch that is just over still gives its position, so the library sees the release
        // where the finger was.
        controls.isPressed = !Input::Touches().front().IsOver();
    }
    controls.typedText = Input::TypedText();
    controls.isBackspace = Input::WasPressed(Key::Backspace);
    controls.isEnter = Input::WasPressed(Key::Enter);
    controls.wheel = Input::WheelDelta();
    return controls;
}

const FrameStep runPanels(FramePhase::Layout, [] {
    if (state->panels.empty()) return state->gui.reset();
    if (!state->gui) state->gui.emplace();
    state->gui->RunFrame(ReadControls(), Time::StepSeconds, [] {
        // Iterates over a copy, since OnGui may activate or deactivate panels and so change the
        // set. The test then skips those that an earlier panel has switched off.
        for (const Ref<DebugPanel>& panel : std::set(state->panels))
            if (panel && panel->IsActiveAndEnabled()) Guard(panel, [&] { panel->OnGui(*state->gui); });
    });
});

const ScreenPass drawPanels(ScreenPass::DebugOrder, [](Painter& painter) {
    if (state->gui) state->gui->Draw(painter);
});

} // namespace

void DebugPanel::Describe(Type<DebugPanel>& type) {
    type.Base<Component>();
}

bool DebugPanel::AnyCovers(Vec2 screenPoint) {
    return state->gui && state->gui->Covers(screenPoint);
}

void DebugPanel::OnActivated() {
    state->panels.insert(this);
}

void DebugPanel::OnDeactivated() {
    state->panels.erase(this);
}
