/*
 * Plays a bump each time the ball settles in an attach area. Attaching only binds a handler to
 * that area; the handler plays the sound on arrival and unbinds itself.
 */
#include "areas/holiday/sea/BeachVolleyball.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void BeachVolleyball::Describe(Type<BeachVolleyball>& type) {
    type.Base<ItemDraggable>();
}

void BeachVolleyball::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // Nothing is bound while loading, so a restored ball stays quiet.
    if (OddmereLoader::IsLoading()) return;
    if (const auto holder = area.As<ActionAreaAttach>())
        holder->OnItemInPosition.Bind(this, &BeachVolleyball::OnBallPositionInArea);
}

void BeachVolleyball::OnBallPositionInArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable>) {
    // The event belongs to the area, so a handler left bound would also answer to later items.
    area->OnItemInPosition.Remove(this, &BeachVolleyball::OnBallPositionInArea);
    if (!IsWrapped()) ItemSoundManager::Instance()->PlayCustomItemSound("Beach_Volleyball"_sound, Self(), true);
}
