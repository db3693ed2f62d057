#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class EffectController;
class LightController;

/// A shop's light switch: it turns a group of things, effects and the room's darkness on and off. Each visit starts
/// with the switch as it was built.
class MallLight : public Component, public IInitializeable {
public:
    static void Describe(Type<MallLight>& type);

    void Initialize() override;
    void Toggle(bool isOn);
    /// What the switch's touch calls.
    void Toggle() { Toggle(!on); }
    bool IsOn() const { return on; }

private:
    void OnSceneInitialized();

    bool on = true;
    float lightValue = 0.18f;
    std::vector<Ref<Object>> onList;
    std::vector<Ref<Object>> offList;
    Ref<LightController> light;
    std::vector<Ref<EffectController>> effectList;
    bool isInit = false;
};
