#include "areas/holiday/spa/SpaFaceMaskItem.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "core/items/ItemSoundManager.h"
#include "core/sorting/SortedRendererController.h"

void SpaFaceMaskItem::Describe(Type<SpaFaceMaskItem>& type) {
    type.Base<ItemDraggable>()
        .Optional("maskColor", &SpaFaceMaskItem::maskColor)
        .Optional("maskSound", &SpaFaceMaskItem::maskSound);
}

void SpaFaceMaskItem::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    if (IsWrapped()) return;
    // The middle of the picture, where the cream or the wet of the sponge is.
    const auto renderer = Get<SortedRendererController>();
    const Vec2 point = renderer ? renderer->PictureBounds().Center() : Vec2(0);
    const Vec2 at = Self()->LocalToWorld(Vec3(point, 0));
    for (const Ref<Animal>& character : Object::FindAll<Animal>()) {
        const auto visual = character->GetAnimalVisual();
        if (!visual->IsOnHead(at)) continue;
        // Only a change is heard, so that holding it there does not repeat itself.
        if (visual->TrySetFaceMaskColor(maskColor) && maskSound)
            ItemSoundManager::Instance()->PlayCustomItemSound(maskSound, Self());
        return;
    }
}
