/*
 * Gathers an effect's particle systems once, on loading, inactive ones included.
 */
#include "content/items/effects/EffectData.h"

void EffectData::Describe(Type<EffectData>& type) {
    type.Base<Component>();
}

void EffectData::OnLoaded() {
    fx.particles = GetAllInChildren<ParticleSystem>(Inactive::Include);
}
