#include "core/areas/water/ActionAreaDiving.h"

#include "content/characters/Animal.h"
#include "content/props/PropSound.h"
#include "core/areas/water/ActionAreaLinkDeepSea.h"
#include "core/items/IMudVisual.h"
#include "core/items/ISwimmer.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemTweener.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

#include <algorithm>

void ActionAreaDivingBase::Describe(Type<ActionAreaDivingBase>& type) {
    type.Base<ActionAreaAttach>()
        .Required("seaSurface", &ActionAreaDivingBase::seaSurface)
        .Optional("forceTriggerAction", &ActionAreaDivingBase::forceTriggerAction)
        .Optional("canAttachDensityType", &ActionAreaDivingBase::canAttachDensityType)
        .Optional("needChangeLayer", &ActionAreaDivingBase::needChangeLayer)
        .Optional("cleanMud", &ActionAreaDivingBase::cleanMud)
        .Optional("clear", &ActionAreaDivingBase::clear)
        .Optional("floatSoundName", &ActionAreaDivingBase::floatSoundName)
        .Optional("linkArea", &ActionAreaDivingBase::linkArea);
}

Ref<ActionAreaDivingBase> ActionAreaDivingBase::At(Vec2 point, Ref<Scene> scene) {
    for (const Ref<ActionAreaDivingBase>& water : Object::FindAll<ActionAreaDivingBase>())
        if (water->HoldsWater() && water->Self()->GetScene() == scene && water->areaCollider &&
            water->areaCollider->Contains(point) && water->seaSurface)
            return water;
    return nullptr;
}

std::optional<float> ActionAreaDivingBase::SurfaceAt(Vec2 point, Ref<Scene> scene) {
    const auto water = At(point, scene);
    return water ? std::optional(water->seaSurface->Position().y) : std::nullopt;
}

void ActionAreaDivingBase::SortResting(Ref<ItemDraggable> item) {
    // Sorted by place as the water sorts what it holds, but kept out of its list: the float has not joined it.
    ActionArea::SortInArea(item, item->Self()->Position()); // NOLINT(bugprone-parent-virtual-call)
    SortOnSurface(item);
}

void ActionAreaDivingBase::Initialize() {
    ActionAreaAttach::Initialize();
    if (const auto manager = LocalSceneManager::Find())
        manager->OnScenePreparingSave.Bind(this, &ActionAreaDivingBase::OnScenePreparingSave);
}

void ActionAreaDivingBase::ToggleArea(ObjectState state, bool withChildren) {
    ActionAreaAttach::ToggleArea(state, withChildren);
    if (linkArea) linkArea->ToggleArea(state, withChildren);
}

bool ActionAreaDivingBase::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus) &&
           HasFlag(canAttachDensityType, item->Density());
}

/// How far below the surface what floats high rests: more than its wave lifts it.
constexpr float FloatingDraft = DiveBehaviour::Height + 0.25f;

/// How far past its knees a character let go over the water goes in.
constexpr float WadingMargin = 0.2f;

/// In see-through water a swimmer may go in up to its neck, so that its body shows under the surface drawn over it
/// rather than over it, with its chin this much out, so that even at the bottom of its bob its face stays out.
constexpr float ChinOutOfClearWater = 0.05f;

void WadeIn(Ref<Animal> animal, float feet, float surface, bool clear) {
    animal->SetWaterline(surface - feet > animal->KneeHeight() ? std::optional(surface) : std::nullopt, clear);
}

bool ActionAreaDivingBase::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition) {
    if (!item) return false;
    const Vec2 point = forceTriggerAction
                           ? GetRandomPositionInBounds(areaCollider)
                           : ActionAreaAttach::GetItemTargetPosition(item->Self()->Position(), desiredPosition);
    return ActionAreaAttach::ForceTriggerAction(item, point);
}

void ActionAreaDivingBase::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    Vec2 target = desiredPosition.value_or(item->Self()->Position());
    const float surface = seaSurface->Position().y;
    // What floats high rides a little down in the water, so that even at the crest of its wave it sits in the water,
    // not on it.
    if (item->Density() == ItemDraggableDensity::LowerThanWater) target.y = surface - FloatingDraft;
    if (item->Density() == ItemDraggableDensity::Float) target.y = std::min(target.y, surface);
    if (const auto animal = item.As<Animal>()) {
        // It stands on the bottom, or floats with its head out, and the water cuts it once it is in past its knees.
        // Let go over the surface it still goes in, to the bottom or past its knees: it never stands on the water.
        const float bottom = areaCollider ? areaCollider->Bounds().min.y : target.y;
        // In see-through water it goes in deeper, up to its neck, but no deeper than its bob keeps it off the bottom.
        const float deepest =
            clear ? std::max(animal->DeepestWading(), std::min(animal->NeckHeight() - ChinOutOfClearWater,
                                                               surface - bottom - DiveBehaviour::Height))
                  : animal->DeepestWading();
        const float lowest = std::max(surface - deepest, std::min(bottom, surface));
        const float wading = surface - animal->KneeHeight() - WadingMargin;
        const float highest = std::max(lowest, std::min(surface, std::max(bottom, wading)));
        target.y = std::clamp(target.y, lowest, highest);
        WadeIn(animal, target.y, surface, clear);
        // The ripples round it stay on the water, not on the bank beside it: it swims in from an end.
        if (areaCollider && animal->Waterline()) {
            const Rect water = areaCollider->Bounds();
            const float reach = animal->RipplesHalfWidth() * std::abs(Self()->WorldScale().x);
            target.x = water.Width() > 2 * reach ? std::clamp(target.x, water.min.x + reach, water.max.x - reach)
                                                 : water.Center().x;
        }
    } else if (const auto swimmer = item.As<ISwimmer>()) {
        // A pet swims with its body in the water and its head out, not standing on the surface.
        const float bottom = areaCollider ? areaCollider->Bounds().min.y : surface;
        target.y = std::max(surface - swimmer->SwimmingDepth(), std::min(bottom, surface));
        swimmer->SetWaterline(surface, clear);
    }
    ActionAreaAttach::PositionItem(item, useTween, target);
}

Vec2 ActionAreaDivingBase::GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) {
    return desiredPosition.value_or(itemPosition);
}

Tween ActionAreaDivingBase::DoMoveSequence(Ref<ItemDraggable> item, Vec3 localTargetPosition) {
    const float seconds =
        2 * ItemTweener::GetMoveTime(item->Density(), item->Self()->LocalPosition(), localTargetPosition);
    item->Self()->SetLocalScale(1);
    CallAfter(0.1f, {this, [this, item] {
                         if (Holds(item)) SortOnSurface(item);
                     }});
    return ItemTweener::MoveItemDraggable(item, localTargetPosition, isItemTransitionSmooth,
                                          {this, &ActionAreaDivingBase::OnItemPositioned}, seconds);
}

void ActionAreaDivingBase::SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position) {
    ActionAreaAttach::SortInArea(sortingProxy, position);
    if (const auto item = sortingProxy.As<ItemDraggable>()) SortOnSurface(item);
}

void ActionAreaDivingBase::SortOnSurface(Ref<ItemDraggable> item) {
    // Just behind the dock.
    if (needChangeLayer && item->Density() == ItemDraggableDensity::LowerThanWater)
        item->SetSortingLayerValueAndOrder(SortingLayerValue(SortingLayer::Dock), Random::Range(-201, -101));
}

void ActionAreaDivingBase::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!Holds(item)) return;
    if (item->Density() != ItemDraggableDensity::HigherThanWater) {
        floatingBehaviours[item] = std::make_shared<DiveBehaviour>();
        floatingBehaviours[item]->SetTransform(item->Self());
        PropSound::PlayOnce(floatSoundName.value_or(SoundInfo::Find("DeepSea_WaterSurface_Splash"_sound)),
                            item->Self());
    }
    if (const auto muddy = item.As<IMudVisual>(); muddy && cleanMud) muddy->CleanItemMud();
}

float ActionAreaDivingBase::RestingSway(Ref<ItemDraggable>) const {
    // What rests in front of it bobs on the wave, and so may the item itself.
    return forceTriggerAction ? 0 : DiveBehaviour::Sway;
}

void ActionAreaDivingBase::OnActionInterrupted(Ref<ItemDraggable> item) {
    floatingBehaviours.erase(item);
    if (const auto animal = item.As<Animal>()) animal->SetWaterline(std::nullopt);
    if (const auto swimmer = item.As<ISwimmer>()) swimmer->SetWaterline(std::nullopt, clear);
    ActionAreaAttach::OnActionInterrupted(item);
}

void ActionAreaDivingBase::OnFrame() {
    if (forceTriggerAction) return;
    const float surface = seaSurface->Position().y;
    for (const auto& [item, behaviour] : floatingBehaviours) {
        if (!item) continue;
        behaviour->Update();
        // The wave lifts the water round a swimmer with it, so as much of it shows at its crest as in its trough.
        // See-through water has its own surface drawn over the swimmer, which stays level: the ripples stay on it.
        if (const auto animal = item.As<Animal>(); animal && animal->Waterline())
            animal->SetWaterline(clear ? surface : surface + behaviour->Rise(), clear);
        else if (const auto swimmer = item.As<ISwimmer>())
            swimmer->SetWaterline(clear ? surface : surface + behaviour->Rise(), clear);
    }
}

void ActionAreaDivingBase::OnScenePreparingSave() {
    LocalSceneManager::Instance()->OnScenePreparingSave.Remove(this, &ActionAreaDivingBase::OnScenePreparingSave);
    for (const auto& [item, behaviour] : floatingBehaviours)
        if (item) behaviour->Reset();
}

void ActionAreaDiving::Describe(Type<ActionAreaDiving>& type) {
    type.Base<ActionAreaDivingBase>();
}
