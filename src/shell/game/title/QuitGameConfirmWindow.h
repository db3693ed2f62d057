#pragma once

#include "engine/objects/Component.h"

class UICanvas;

/// The quit question on a canvas of its own, for a screen that does without the framework's popup.
class QuitGameConfirmWindow : public Component {
public:
    static void Describe(Type<QuitGameConfirmWindow>& type);
    /// The one that was made last.
    static Ref<QuitGameConfirmWindow> Instance();

    bool IsOnScreen() const;
    void PopOutDialogWindow();
    void OnQuitConfirm();
    /// It goes a frame later, so that the same press cannot open it again.
    void OnQuitCancle();

    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<UICanvas> windowCanvas;
};
