/*
 * Reads the visible texts and feeds touches and keys into the engine, running frames so that each
 * input is handled before the next.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "support/EngineTest.h"

/// For tests that read and tap the interface as a player does.
class InterfaceTest : public EngineTest {
protected:
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(UI::VisibleTexts(),
                                   [&](const std::string& shown) { return ContainsText(shown, text); });
    }

    void TapAt(Vec2 screenPoint) {
        Input::FeedTouchDown(0, screenPoint);
        // Press and release get a frame each, so the interface sees both.
        Step();
        Input::FeedTouchUp(0);
        Step();
    }

    /// Throws when no label says exactly that.
    void TapLabel(std::string_view text) {
        // Lets a label that was only just asked for appear and find its place before its centre is
        // read.
        Step();
        for (const Ref<UIText>& label : Object::FindAll<UIText>())
            if (label->Text() == text) return TapAt(label->GetRect()->ScreenRect().Center());
        Fail("no label says '{}'", text);
    }

    void PressBackKey() {
        for (const bool isDown : {true, false}) {
            Input::FeedKey(Key::Escape, isDown);
            Step();
        }
    }

    void LeaveAndComeBack() {
        // Focus is lost and the game paused first, then both are undone, with no frame run in
        // between.
        for (const bool isBack : {false, true}) {
            engine->SetFocus(isBack);
            engine->SetPaused(!isBack);
        }
        Step(2);
    }
};
