/*
 * Declares a can whose drag and wrap handlers lead to one pair of start and stop methods, with
 * `spraying` telling which ran last.
 */
#pragma once

#include "content/items/wearables/ItemHairColorChanger.h"
#include "content/props/PropSound.h"
#include "engine/tweens/Tween.h"

class EffectController;

/// A can of hair colour that tips over and sprays a mist of its colour while it is carried.
class ShoppingMallHairSpray : public ItemHairColorChanger {
public:
    static void Describe(Type<ShoppingMallHairSpray>& type);

    void Initialize() override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnObjectDestroyed() override;

    // Halts the can at its present angle and leaves the mist, the sound and `spraying` as they
    // are.
    void TryKillTween() { rotateTween.Kill(); }
    bool IsSpraying() const { return spraying; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    static constexpr const char* soundName = "Item_HairStyle_Colors";

    void StartSpraying();
    void StopSpraying();
    void Mist();
    void Tint();

    Ref<Object> body;
    Ref<VectorSprite> spraySVG;
    Ref<EffectController> effect;
    Tween rotateTween;
    PropSound sound;
    // True from the start of the tilt, so up to half a second before the mist appears.
    bool spraying = false;
};
