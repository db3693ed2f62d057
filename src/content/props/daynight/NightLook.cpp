/*
 * Sets the opacity of the renderers under this object on every late frame, from the scene's night
 * blend and the opacity of the parent's renderer. The renderers and the item are looked up once,
 * on the first such frame.
 */
#include "content/props/daynight/NightLook.h"

#include "content/props/daynight/DayNightController.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"

void NightLook::Describe(Type<NightLook>& type) {
    type.Base<Component>().Optional("glows", &NightLook::glows).Optional("evenHandHeld", &NightLook::evenHandHeld);
}

void NightLook::OnLateFrame() {
    if (!found) {
        // Inactive ones are included because the list is gathered only once.
        renderers = GetAllInChildren<Renderer>(Inactive::Include);
        if (const auto parent = Self()->Parent()) dayLook = parent->Get<Renderer>();
        item = GetInParents<ItemDraggable>();
        found = true;
    }
    const auto scene = LocalSceneManager::Instance();
    const auto dayNight = scene ? scene->GetDayNightController() : nullptr;
    const bool handHeld = !glows && !evenHandHeld && item && item->Size() != ItemDraggableSize::ItemHuge;
    const float night = dayNight && dayNight->ShadesThings() && !handHeld ? dayNight->NightBlend() : 0;
    // With a night blend of 0.5 and a day look at 0.4 the result is 0.2, so a thing that fades out
    // takes its night look along.
    const float alpha = night * (dayLook ? dayLook->Alpha() : 1);
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetAlpha(alpha);
    // Without a picture of its own it shades the thing's, whichever that is now (a colour, worn or not).
    const auto own = Self()->Get<VectorSprite>();
    const auto day = dayLook.As<VectorSprite>();
    // After the first copy the own picture is no longer empty, so `ownless` has to remember to go
    // on following the parent's.
    if (own && day && (ownless || own->GetPicture().IsEmpty())) {
        ownless = true;
        own->SetPicture(day->GetPicture());
    }
}
