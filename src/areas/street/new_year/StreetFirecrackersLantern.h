/*
 * Routes each change of light through ToggleLight, which starts and stops both the effect and the
 * sound.
 */
#pragma once

#include "areas/street/new_year/StreetLantern.h"
#include "content/props/PropSound.h"

class EffectController;

/// A string of firecrackers: lit, it crackles with sparks instead of glowing.
class StreetFirecrackersLantern : public StreetLantern {
public:
    static void Describe(Type<StreetFirecrackersLantern>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    // Empty, so the base's ApplySaveData does not put a lantern picture on it.
    void UpdateVisual() override {}
    void ToggleLight(bool isLighten) override;

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void RelightAfterLoading() { ToggleLight(isLighten); }

    Ref<EffectController> effect;
    // Kept so that ToggleLight can tell whether the sound runs and stop it.
    PropSound lightSound;
};
