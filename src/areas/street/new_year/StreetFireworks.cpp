/*
 * Sets off the effect and its sound on a tap or a head touch. A tap on a wrapped firework just
 * unwraps it.
 */
#include "areas/street/new_year/StreetFireworks.h"

#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemSoundManager.h"

void StreetFireworks::Describe(Type<StreetFireworks>& type) {
    type.Base<StreetSparkler>();
}

void StreetFireworks::ToggleLight(bool lighted) {
    if (!IsInPlay()) return;
    // It never stays lit, so it is saved and comes back unlit.
    if (lighted) {
        // A touch while the effect runs neither restarts it nor doubles the sound.
        if (effect->IsPlaying()) return;
        effect->Play();
        playing.PlayAsItem(sound, Self());
        return;
    }
    effect->Stop();
    playing.StopAsItem();
}

void StreetFireworks::OnItemTap() {
    // A tap asks for light and never toggles, so a second one cannot put it out.
    if (!IsWrapped()) return ToggleLight(true);
    EffectManager()->UnWrapItem(false);
    ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
}

void StreetFireworks::OnHeadTouch() {
    ToggleLight(true);
}
