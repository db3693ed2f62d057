/*
 * Listens to each swimming area of the pool and plays a splash when an item gets into position
 * there. OnItemLanded filters out arrivals that belong to loading or building the scene, and
 * PlaySplash works out the place and drawing order. PlaySplash has no such filter, so a direct
 * call splashes at any time.
 */
#include "areas/holiday/sea/SwimmingPoolWater.h"

#include "areas/holiday/shared/HolidaySplashEffect.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

/// Above the item's origin, where it meets the water.
constexpr float SplashHeight = 1;

} // namespace

void SwimmingPoolWater::Describe(Type<SwimmingPoolWater>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("swimmingArea", &SwimmingPoolWater::swimmingArea)
        .Required("effect", &SwimmingPoolWater::effect)
        .Required("surface", &SwimmingPoolWater::surface);
}

void SwimmingPoolWater::Initialize() {
    SaveableObjectStatic::Initialize();
    // An empty list binds nothing, and then only direct calls splash.
    for (const Ref<ActionAreaAttach>& area : swimmingArea)
        area->OnItemInPosition.Bind(this, &SwimmingPoolWater::OnItemLanded);
}

void SwimmingPoolWater::OnItemLanded(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // A pool that is being rebuilt from the save stays still.
    const auto scene = LocalSceneManager::Find();
    // Restored items reach their positions through the same event, so both loading and an
    // uninitialized scene must be ruled out.
    if (OddmereLoader::IsLoading() || !scene || !scene->IsInitialized()) return;
    PlaySplash(item);
}

void SwimmingPoolWater::PlaySplash(Ref<ItemDraggable> item) {
    // An item at height 2 splashes at height 3.
    const Vec3 at = item->Self()->Position() + Vec3(0, SplashHeight, 0);
    // Same layer as the surface and one step above it: order 5 gives a splash at 6.
    effect->PlayEffect(at, Self(), surface->GetSortingLayer(), surface->Order() + 1);
}
