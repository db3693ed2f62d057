#pragma once

#include "engine/Prelude.h"

class EffectController;
class QZRaycastReceiver;
class VectorSprite;

struct OddmereLightInfo {
    bool On = true;
    /// Its share of the room's light, against the other lamps.
    float Weight = 1;
};

/// A lamp that a touch switches. The lighting controller of its room initialises it; a lamp that none claims lights
/// only itself.
class OddmereLight : public Component {
public:
    static void Describe(Type<OddmereLight>& type);

    /// `toggled` is called at every switch from now on.
    OddmereLightInfo Initialize(Callback<OddmereLightInfo> toggled);
    void ToggleLight(bool lit);
    OddmereLightInfo Info() const { return {on, weight}; }

    void OnFirstFrame() override;

private:
    void OnTouch() { ToggleLight(!on); }
    void OnSceneInitialized() { isInit = true; }

    Ref<QZRaycastReceiver> receiver;
    Ref<VectorSprite> onSVG, offSVG;
    Ref<EffectController> effect;
    bool on = true;
    float weight = 1;

    Callback<OddmereLightInfo> toggleDelegate;
    bool isClaimed = false;
    bool isInit = false;
};
