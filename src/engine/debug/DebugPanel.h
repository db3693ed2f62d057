#pragma once

#include "engine/debug/DebugGui.h"
#include "engine/objects/Component.h"

/// Base of testers' overlays, which are drawn over everything else while they are active and enabled.
class DebugPanel : public Component {
public:
    static void Describe(Type<DebugPanel>& type);

    /// Whether a touch at this screen point belongs to a panel.
    static bool AnyCovers(Vec2 screenPoint);

    /// Called once in every frame, drawn or not.
    virtual void OnGui(DebugGui& gui) = 0;

    void OnActivated() override;
    void OnDeactivated() override;
};
