#pragma once

#include "engine/objects/Component.h"

/// The title screen's invitation to the family's collection app. It shows a limited number of times.
class LinkPopOut : public Component {
public:
    static void Describe(Type<LinkPopOut>& type);

    static void TryToPopOut();
    /// From showing until closing starts.
    static bool IsOn();

    // Both are ignored for the first seconds.
    void OnTap();
    void Close();

    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Show();
    void AcceptInput();

    Ref<Object> image;
    Ref<Object> playButton;
    bool canInteract = false;
};
