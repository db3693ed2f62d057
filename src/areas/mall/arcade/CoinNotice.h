#pragma once

#include "core/scenes/objects/ObjectInitializer.h"

class EffectController;
class VectorSprite;

/// Now and then an arrow and a spinning coin show where a coin goes in.
class CoinNotice : public ObjectInitializer {
public:
    static constexpr float minInterval = 5;
    static constexpr float maxInterval = 8;
    static constexpr float displayTime = 1;

    static void Describe(Type<CoinNotice>& type);

    void Initialize() override;
    void ToggleActive(bool active);
    void ShowNotice();
    void HideNotice(bool rewind);
    bool IsShown() const;

private:
    Ref<VectorSprite> arrow;
    Ref<EffectController> coin;
    Vec3 arrowPosition{0};
    Tween arrowSequence;
    Pending curInvoke;
};
