#pragma once

#include "engine/objects/Component.h"

/// On the title, the back key asks whether to leave the app.
class StartSceneBackButtonManager : public Component {
public:
    static void Describe(Type<StartSceneBackButtonManager>& type);

    /// From when the title's controls are in until play is touched.
    static void SetCanPopOut(bool canPopOut);

    void OnFrame() override;

private:
    void PopUpBackConfirmWindow();

    /// The key went down while nothing else was on screen, so it has not just closed something.
    bool isArmed = false;
};
