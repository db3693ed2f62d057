#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class OddmereLight;
class VectorSprite;

/// Darkens a room as its lamps go out, with one set of overlays by day and another at night.
class OddmereLightingController : public SaveableObjectStatic {
public:
    static void Describe(Type<OddmereLightingController>& type);

    void Initialize() override;
    /// `value` is the share of the lamps' weight that is lit.
    void SetLightValue(float value, bool immediately);
    void ToggleDayNight(bool day, float duration);
    /// The day overlays, then the night ones.
    std::vector<Ref<VectorSprite>> GetAllRenders() const;

    void OnLoaded() override;
    void OnFrame() override;

private:
    float LitShare() const;
    void UpdateLightValue();

    /// Unless listed, the lamps under its object; with none there, all those of the location.
    std::vector<Ref<OddmereLight>> lights;
    std::vector<Ref<VectorSprite>> dayMaskArray, nightMaskArray;
    float minLightValue = 0.3f;
    float maxLightValue = 1;

    float currentLightValue = 1, targetLightValue = 1;
    /// 1 is day and 0 is night.
    float currentDayValue = 1, targetDayValue = 1;
    float dayChangeSpeed = 0;
};
