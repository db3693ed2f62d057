/*
 * Shows one of two sets of renderers and switches the owned areas to match, both following the
 * flag openned. A tap flips the flag; activation and unwrapping apply it again through ToggleCase.
 * While wrapped, the renderers are left as they are and the areas stay hidden.
 */
#include "core/items/kinds/ItemCase.h"

#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void ItemCase::Describe(Type<ItemCase>& type) {
    type.Base<ItemDraggable>()
        .Optional("opennedRenders", &ItemCase::opennedRenders)
        .Optional("closedRenders", &ItemCase::closedRenders)
        .Raises("OnOpened", &ItemCase::OnOpened)
        .Raises("OnClosed", &ItemCase::OnClosed);
}

void ItemCase::Initialize() {
    ItemDraggable::Initialize();
    const auto scene = LocalSceneManager::Find();
    if (scene && !scene->IsInitialized())
        scene->OnSceneInitialized.Bind(this, &ItemCase::OnSceneInitialized);
    else
        OnSceneInitialized();
}

void ItemCase::OnSceneInitialized() {
    openned = false;
    if (currentState != ObjectState::InActiveAndHiding) ToggleCase(false);
}

void ItemCase::ToggleCase(bool open) {
    if (!IsWrapped()) ToggleRenders(open);
    ToggleOwnedAreas(currentState, true);
}

void ItemCase::ToggleRenders(bool open) {
    for (const auto& renderer : opennedRenders)
        if (renderer) renderer->SetEnabled(open);
    for (const auto& renderer : closedRenders)
        if (renderer) renderer->SetEnabled(!open);
}

void ItemCase::ToggleOwnedAreas(ObjectState state, bool withChildren) {
    // The asked state reaches the areas only when the case is open and unwrapped; otherwise they
    // get InActiveAndHiding, whatever was asked.
    ItemDraggable::ToggleOwnedAreas(openned && !IsWrapped() ? state : ObjectState::InActiveAndHiding, withChildren);
}

void ItemCase::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state != ObjectState::InActiveAndHiding) ToggleCase(openned);
}

void ItemCase::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    if (!wrapped) ToggleCase(openned);
}

void ItemCase::OnItemTap() {
    // Read before the base handler runs, so a tap that finds the case wrapped never opens it, even
    // if that handler unwraps it.
    const bool wasWrapped = IsWrapped();
    ItemDraggable::OnItemTap();
    if (wasWrapped) return;
    // Must change before ToggleCase, because ToggleOwnedAreas reads this field and not the
    // argument.
    openned = !openned;
    ToggleCase(openned);
    (openned ? OnOpened : OnClosed).Raise();
}
