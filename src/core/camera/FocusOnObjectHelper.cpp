/*
 * Raises one object just above a dimming mask in the Dock layer and fades the mask in, then undoes
 * both. A single shared instance is made from its template at the first Focus, and it remembers
 * the lifted object with its former sorting until that is put back.
 */
#include "core/camera/FocusOnObjectHelper.h"

#include "core/sorting/ISortingProxy.h"
#include "engine/drawing/VectorSprite.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

constexpr int MASK_ORDER = 100;
/// Seconds for each unit of alpha.
constexpr float FADE_DURATION = 0.3f;

} // namespace

void FocusOnObjectHelper::Describe(Type<FocusOnObjectHelper>& type) {
    type.Base<Component>().Required("render", &FocusOnObjectHelper::render);
}

void FocusOnObjectHelper::Focus(Ref<ISortingProxy> object) {
    Ref<FocusOnObjectHelper>& instance = ExistingSingleton<FocusOnObjectHelper>();
    if (!instance) {
        if (OddmereLoader::IsLoading()) return;
        instance = Template::Get("FocusOnObjectHelper").Instantiate<FocusOnObjectHelper>();
        instance->Initialize();
    }
    instance->Lift(object);
    instance->FadeTo(instance->fadeOutAlpha);
}

void FocusOnObjectHelper::CancelFocus() {
    if (const Ref<FocusOnObjectHelper> instance = ExistingSingleton<FocusOnObjectHelper>()) {
        instance->PutBack();
        instance->FadeTo(0);
    }
}

void FocusOnObjectHelper::Initialize() {
    render->SetSorting(SortingLayer::Dock, MASK_ORDER);
    // Read before the alpha is zeroed, since the template's own alpha is the strength that Focus
    // fades to.
    fadeOutAlpha = render->Alpha();
    render->SetAlpha(0);
}

void FocusOnObjectHelper::Lift(Ref<ISortingProxy> object) {
    // Must come before the backup: focusing the same object twice would otherwise save its raised
    // sorting as the original.
    PutBack();
    focusObject = object;
    layerBackup = object->GetSortingLayerValue();
    orderBackup = object->GetOrderInLayer();
    object->SetSortingLayerValueAndOrder(SortingLayerValue(SortingLayer::Dock), MASK_ORDER + 1);
}

void FocusOnObjectHelper::PutBack() {
    // Clears the field as it reads it, so a second call does nothing.
    if (const Ref<ISortingProxy> lifted = std::exchange(focusObject, nullptr))
        lifted->SetSortingLayerValueAndOrder(layerBackup, orderBackup);
}

void FocusOnObjectHelper::FadeTo(float alpha) {
    tweener.Kill();
    // The time follows the distance left: from 0 to 0.5 takes 0.15 seconds, and turning back at
    // 0.25 takes 0.075.
    tweener = render->FadeTo(alpha, std::abs(alpha - render->Alpha()) * FADE_DURATION);
}
