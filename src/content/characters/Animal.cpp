#include "content/characters/Animal.h"

#include "common/drag/QZDrag2D.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDockArea.h"
#include "content/items/effects/EffectController.h"
#include "content/props/portals/ScenePortal.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/areas/links/ActionAreaFloorEdge.h"
#include "core/areas/links/ActionAreaRedirect.h"
#include "core/areas/travel/ActionAreaChangeFloor.h"
#include "core/areas/travel/ActionAreaDoorPortal.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "core/sorting/SortedRaycaster.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

constexpr float ExpressionSeconds = 1;
constexpr float AwakeDragSpeed = 3;
constexpr float SleepyDragSpeed = 1;
/// Of the height of the head: how much of a wading character stays out of the water.
constexpr float OutOfWaterShare = 0.45f;
/// Of the height of the bottom.
constexpr float KneeShare = 0.75f;
/// Of its height: how far below a seat's or a bed's box the feet of one let go over it may hang, as when it is held by
/// its middle over the seat. Lower, it is put on the floor in front.
constexpr float HangingShare = 0.35f;
/// How far in front of a bed or seat that it cannot have a character stands, in world units.
constexpr float InFrontOfFurniture = 0.3f;
/// The gap between it and whoever has that bed or seat, in world units.
constexpr float BesideOthers = 0.2f;
/// How far above the bottom edge of a floor it stands when the place is at that edge, in world units.
constexpr float AboveEdge = 0.01f;
/// How far above or below the top of a table the feet of one let go on it may be, in world units. Lower, they hang
/// in front of it from one held over the seat behind.
constexpr float OverTopSlack = 0.8f;
constexpr float UnderTopSlack = 0.3f;

struct Shared {
    Event<bool> onDragToggled;
    std::set<Ref<Animal>> dragged;
    std::map<AnimalType, bool> secretAnimals;
};
PerRun<Shared> shared;

void NoteDrag(Ref<Animal> animal, bool isDragged) {
    std::erase_if(shared->dragged, [&](Ref<Animal> other) { return !other || other == animal; });
    if (isDragged) shared->dragged.insert(animal);
    shared->onDragToggled.Raise(!shared->dragged.empty());
}

/// The location that a monster hides in; 0 for everybody else.
int GetMonsterOrignalDefaultId(AnimalType type) {
    switch (type) {
    case AnimalType::Monster01: return LocationIdOf(StreetScenes::House1);
    case AnimalType::Monster02: return LocationIdOf(StreetScenes::Restaurant);
    case AnimalType::Monster03: return LocationIdOf(StreetScenes::Park);
    case AnimalType::Monster04: return LocationIdOf(HolidayScenes::Forest);
    case AnimalType::Monster05: return LocationIdOf(HolidayScenes::Ship);
    case AnimalType::Monster06: return LocationIdOf(HolidayScenes::Mountain);
    case AnimalType::Monster07: return LocationIdOf(MallScenes::ClothesStore);
    case AnimalType::Monster08: return LocationIdOf(MallScenes::ShoppingMall);
    case AnimalType::Monster09: return LocationIdOf(MallScenes::HairSalon);
    default: return 0;
    }
}

} // namespace

void Animal::Describe(Type<Animal>& type) {
    type.Base<ItemDraggable>()
        .Required("visual", &Animal::visual)
        .Required("limpManager", &Animal::limpManager)
        .Required("leftHandArea", &Animal::leftHandArea)
        .Required("rightHandArea", &Animal::rightHandArea)
        .Required("hatArea", &Animal::hatArea)
        .Required("glassesArea", &Animal::glassesArea)
        .Required("clothesArea", &Animal::clothesArea)
        .Required("FallOnFloorPoint", &Animal::fallOnFloorPoint)
        .Required("foundSecretAnimalParticle", &Animal::foundSecretAnimalParticle)
        .Required("ripples", &Animal::ripples)
        .Optional("isSecretAnimal", &Animal::isSecretAnimal)
        .Optional("IsHidden", &Animal::isHidden);
}

Event<bool>& Animal::OnAnimalDragToggled() {
    return shared->onDragToggled;
}

std::map<AnimalType, bool>& Animal::SecretAnimalDictionary() {
    return shared->secretAnimals;
}

void Animal::Initialize() {
    visual->Initialize();
    visual->SetIsSecretAnimal(isSecretAnimal);
    ItemDraggable::Initialize();
    inputCollider = TouchReceiver()->Get<Collider>();
    limpManager->Initialize();
    limpManager->OnRotatedToNormal.Bind(this, &Animal::OnAnimalRotateToNormal);
    orignalDefaultLocation = GetMonsterOrignalDefaultId(visual->GetAnimalType());
    fallOnFloorPointPosition = fallOnFloorPoint->Position();
    FitToType();
}

Ref<QZRaycastReceiver> Animal::TouchReceiver() const {
    return drag->GetSettings().raycastReceivers.at(0);
}

void Animal::Reset() {
    ItemDraggable::Reset();
    wakeUpInvoke.Cancel();
    limpManager->Reset();
    OnAnimalRotateToNormal();
    visual->SetFace(AnimalFaceType::Normal);
    visual->TrySetFaceMaskColor(Color::Clear());
    visual->ToggleMudEffect(false);
    if (shared->dragged.contains(this)) NoteDrag(this, false);
}

void Animal::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // A sleeper that is switched on again, as by the bed that it has just reached, still takes nothing.
    if (state == ObjectState::Active && IsAsleep())
        ToggleAttachAreas(false);
    else
        DisableSecretAnimalAvoidAreas();
}

bool Animal::IsAsleep() const {
    return limpManager->CurrentPose() == AnimalPose::Sleep;
}

void Animal::ToggleAttachAreas(bool enabled) {
    if (CurrentState() != ObjectState::InActiveAndHiding)
        ToggleOwnedAreas(enabled ? ObjectState::Active : ObjectState::InActive, true);
    DisableSecretAnimalAvoidAreas();
}

void Animal::DisableSecretAnimalAvoidAreas() {
    const bool isSleepingInView = IsAsleep() && CurrentState() == ObjectState::Active;
    const ObjectState state = isSecretAnimal     ? ObjectState::InActiveAndHiding
                              : isSleepingInView ? ObjectState::InActive
                                                 : CurrentState();
    clothesArea->ToggleArea(state, true);
    glassesArea->ToggleArea(state, true);
}

void Animal::TryToAttach(const AreaTypes& ignoredAreaTypes, std::optional<Vec2> desiredPosition, bool useTween) {
    if (!desiredPosition) {
        if (const auto seat = SeatUnderBody(ignoredAreaTypes); seat && seat->TriggerAction(this, useTween)) return;
        // Let go over a bed or a seat that someone else has, it stands on the floor in front of it, where it is seen
        // whole, not on the floor behind it.
        if (const auto front = InFrontOfTakenPlace(ignoredAreaTypes)) {
            // Whoever is there stays in reach as it comes to rest.
            KeepClearOf(front->there);
            ItemDraggable::TryToAttach(ignoredAreaTypes, front->at, useTween);
            KeepClearOf(nullptr);
            if (Holder()) return;
        }
    }
    ItemDraggable::TryToAttach(ignoredAreaTypes, desiredPosition, useTween);
}

std::optional<Animal::Beside> Animal::InFrontOfTakenPlace(const AreaTypes& ignoredAreaTypes) {
    const Vec2 feet = Self()->Position();
    // Held by its middle, its feet may hang below the place: its body over it is enough.
    const auto taken = PlaceUnderBody(
        ignoredAreaTypes,
        [](Ref<ActionArea> area) {
            const auto holder = area.As<ActionAreaAttach>();
            return holder && !holder->PossessedItems().empty();
        },
        true);
    // Over a free place as well, as the next chair at a table, it is not turned away.
    if (!taken || PlaceUnderBody(ignoredAreaTypes,
                                 [this](Ref<ActionArea> area) { return area->CanItemTriggerArea(this, false); }))
        return std::nullopt;
    // What leads on whatever reaches it, a chute, a door or a way to another floor, takes it as it takes anyone.
    if (const auto under = GetTargetAreaAtPosition(feet, ignoredAreaTypes);
        under.Is<ActionAreaRedirect>() || under.Is<ActionAreaDoorPortal>() || under.Is<ActionAreaChangeFloor>() ||
        (under.Is<ActionAreaLink>() && !under.Is<ActionAreaFloorEdge>()))
        return std::nullopt;
    // It stands on the floor under its feet, not on a table in front of the place nor on what lies on one.
    const auto usual = FloorAt(feet, ignoredAreaTypes);
    if (!usual) return std::nullopt;
    // In front of the picture that the place is part of, and of whoever is in it.
    float front = feet.y;
    for (Ref<Object> object = taken->Self(); object; object = object->Parent())
        if (const auto picture = object->Get<VectorSprite>()) {
            front = std::min({front, picture->WorldBounds().min.y, object->Position().y});
            break;
        }
    // Beside whoever is there, not over them: a step to whichever side is nearer, on the floor.
    const Rect body = DrawnBody();
    const float left = body.min.x - feet.x, right = body.max.x - feet.x;
    std::optional<std::pair<float, float>> there;
    Ref<ItemDraggable> sitter;
    for (const auto& held : taken.As<ActionAreaAttach>()->PossessedItems()) {
        if (!sitter) sitter = held;
        front = std::min(front, held->Self()->Position().y);
        const auto drawn = DrawnBounds(*held->Self(), nullptr, [](const Renderer& renderer) {
            return !dynamic_cast<const ParticleSystem*>(&renderer);
        });
        if (!drawn) continue;
        there = there ? std::pair(std::min(there->first, drawn->min.x), std::max(there->second, drawn->max.x))
                      : std::pair(drawn->min.x, drawn->max.x);
    }
    const float y = front - InFrontOfFurniture;
    // Wholly on the same floor, and on it where nothing else takes it instead. Past the floor's bottom edge, which
    // would send it back where it was let go, it stands just above that edge.
    const Rect floor = usual->AreaCollider()->Bounds();
    const auto standing = [&](float x) -> std::optional<Vec2> {
        Vec2 at(x, y);
        auto target = GetTargetAreaAtPosition(at, ignoredAreaTypes);
        if (const auto edge = target.As<ActionAreaFloorEdge>(); edge && edge->LinkedArea() == usual) {
            at.y = std::max(at.y, edge->AreaCollider()->Bounds().max.y + AboveEdge);
            target = GetTargetAreaAtPosition(at, ignoredAreaTypes);
        }
        if (target != usual || x + left < floor.min.x || x + right > floor.max.x) return std::nullopt;
        return at;
    };
    const auto where = [&](float x) { return Beside{standing(x).value_or(Vec2(x, y)), sitter}; };
    if (!there || feet.x + right <= there->first || feet.x + left >= there->second) return where(feet.x);
    // The nearest free floor beside them, on either side: a longer step where the floor next to them lies under
    // something else.
    std::vector<float> steps;
    for (const float further : {0.f, 0.5f, 1.f}) {
        steps.push_back(there->first - right - BesideOthers - further * body.Width());
        steps.push_back(there->second - left + BesideOthers + further * body.Width());
    }
    std::ranges::stable_sort(steps, {}, [&](float x) { return std::abs(x - feet.x); });
    for (const float x : steps)
        if (const auto at = standing(x)) return Beside{*at, sitter};
    return where(feet.x);
}

Ref<ActionAreaAttach> Animal::FloorAt(Vec2 at, const AreaTypes& ignoredAreaTypes) {
    using namespace SortedRaycaster;
    const LayerMask mask = RaycastMask();
    for (const auto& hits : {RaycastForwardSorted<ActionArea>(at, mask), RaycastDownUnsorted<ActionArea>(at, mask),
                             RaycastUpUnsorted<ActionArea>(at, mask)})
        for (const auto& [area, hit] : hits)
            if (const auto floor = area.As<ActionAreaAttach>(); floor && floor->IsFloorArea() &&
                                                                IsCandidate(area, ignoredAreaTypes) &&
                                                                area->CanItemTriggerArea(this, false))
                return floor;
    return nullptr;
}

Ref<ActionArea> Animal::SeatUnderBody(const AreaTypes& ignoredAreaTypes) {
    const auto nearest = PlaceUnderBody(ignoredAreaTypes,
                                        [this](Ref<ActionArea> area) { return area->CanItemTriggerArea(this, false); });
    if (!nearest) return nullptr;
    const Vec2 feet = Self()->Position();
    const auto distance = [&](Ref<ActionArea> area) { return glm::distance(area->LandingPoint(this), feet); };
    // A door that its feet are at wins over a seat that only a hand or a leg of it is over, and the dock always does.
    // The floor behind a seat, its edges and the water round a boat never win. A table in front of it does when the
    // feet are on its top and nearer to it.
    const auto usual = GetTargetAreaAtPosition(feet, ignoredAreaTypes);
    if (usual.Is<ActionAreaDoorPortal>()) {
        const Rect seat = nearest->AreaCollider()->Bounds();
        const float middle = DrawnBody().Center().x;
        if (middle < seat.min.x || middle > seat.max.x) return nullptr;
    }
    const auto usualHolder = usual.As<ActionAreaAttach>();
    if (!usualHolder || usual == nearest || usualHolder->IsFloorArea() || usual.Is<ActionAreaDivingBase>())
        return nearest;
    if (usual.Is<AnimalDockArea>()) return nullptr;
    const float overTop = feet.y - usual->LandingPoint(this).y;
    const bool isOnTop = overTop >= -UnderTopSlack && overTop <= OverTopSlack;
    return isOnTop && distance(usual) < distance(nearest) ? nullptr : nearest;
}

Rect Animal::DrawnBody() const {
    return DrawnBounds(*Self(), nullptr,
                       [this](const Renderer& renderer) {
                           return !dynamic_cast<const ParticleSystem*>(&renderer) &&
                                  renderer.GetInParents<ItemDraggable>() == this;
                       })
        .value_or(inputCollider->Bounds());
}

Ref<ActionArea> Animal::PlaceUnderBody(const AreaTypes& ignoredAreaTypes,
                                       const std::function<bool(Ref<ActionArea>)>& accepts, bool atAnyHeight) {
    if (!inputCollider) return nullptr;
    const Vec2 feet = Self()->Position();
    const auto distance = [&](Ref<ActionArea> area) { return glm::distance(area->LandingPoint(this), feet); };
    // Let go with any part of its body over a place or just above it, it drops into it. Of the places under it, the one
    // that most of it is over wins, then the one that its feet are nearest to resting in.
    const Rect body = DrawnBody();
    const float hangs = body.Height() * HangingShare;
    const Rect reach{body.min - Vec2(0, hangs), body.max};
    const auto overlapOf = [&](Ref<ActionArea> area) {
        const Rect box = area->AreaCollider()->Bounds();
        const Vec2 overlap = glm::max(glm::min(reach.max, box.max) - glm::max(reach.min, box.min), Vec2(0));
        return overlap.x * overlap.y;
    };
    const auto fit = [&](Ref<ActionArea> area) { return std::pair(-overlapOf(area), distance(area)); };
    Ref<ActionArea> nearest;
    for (const auto& collider : Physics::InBox(reach, RaycastMask())) {
        const auto area = collider->Get<ActionArea>();
        if (!area || area->AreaCollider() != collider) continue;
        const AnimalPose pose = area->GetAnimalPose();
        if ((pose != AnimalPose::Sit && pose != AnimalPose::Sleep) || !IsCandidate(area, ignoredAreaTypes) ||
            !accepts(area) || (!atAnyHeight && feet.y < collider->Bounds().min.y - hangs) || overlapOf(area) <= 0)
            continue;
        // A seat that carries its rider off to another location takes only one let go with its middle over it: one
        // let go on the platform beside a train is not put on board.
        const Rect box = collider->Bounds();
        if (area->Owner().Is<ScenePortal>() && (body.Center().x < box.min.x || body.Center().x > box.max.x)) continue;
        if (!nearest || fit(area) < fit(nearest)) nearest = area;
    }
    return nearest;
}

void Animal::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    limpManager->SetPose(area->GetAnimalPose());
    if (IsAsleep()) FallAsleep(area);
}

void Animal::FallAsleep(Ref<ActionArea> bed) {
    OnAnimalSleep.Raise();
    wakeUpInvoke.Cancel();
    // Picked up from lying down, it is drawn gently to the finger while it turns upright.
    drag->GetSettings().keepInitialTouchScreenOffset = false;
    drag->GetSettings().moveSpeed = SleepyDragSpeed;
    limpManager->RotateToSleep(bed->SleepDirection(), limpManager->LayIn(*bed));
    visual->SetFace(AnimalFaceType::Sleeping);
    ToggleAttachAreas(false);
}

void Animal::OnAnimalRotateToNormal() {
    drag->GetSettings().keepInitialTouchScreenOffset = true;
    drag->GetSettings().moveSpeed = AwakeDragSpeed;
}

void Animal::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    if (area.Is<AnimalDockArea>()) OnAttachToDock.Raise();
    TrackUsage();
}

void Animal::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    const bool wasAsleep = IsAsleep();
    limpManager->SetPose(AnimalPose::Normal);
    if (area->GetAnimalPose() == AnimalPose::Sleep) ToggleAttachAreas(true);
    if (wasAsleep) OnAnimalWeekUp.Raise();
    if (area.Is<AnimalDockArea>()) OnDettachFromDock.Raise();
}

void Animal::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (visual->GetAnimalFaceType() != AnimalFaceType::Sleeping)
        visual->SetFace(AnimalFaceType::Happy, ExpressionSeconds);
    TrackUsage();
}

void Animal::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    limpManager->RotateToNormal();
    visual->SetFace(AnimalFaceType::Happy, ExpressionSeconds);
    lastDockPosition = AnimalSaveData::NoDockPosition;
    NoteDrag(this, true);
}

void Animal::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    NoteDrag(this, false);
}

void Animal::ToogleAnimalStandSleep(bool isSleep, float wakeUpTime) {
    if (IsAsleep()) return;
    visual->SetFace(isSleep ? AnimalFaceType::Sleeping : AnimalFaceType::Happy, ExpressionSeconds);
    if (!isSleep) return limpManager->StopParticle();
    limpManager->PlayAnimalSleepParticle(AnimalSleepDirection::Stand);
    wakeUpInvoke.Cancel();
    wakeUpInvoke = CallAfter(wakeUpTime, {this, [this] { ToogleAnimalStandSleep(false, 0); }});
}

void Animal::TrackUsage() {
    if (!OddmereLoader::IsLoading() && usage < std::numeric_limits<int>::max()) ++usage;
}

void Animal::PlaySecretAnimalEffect() {
    foundSecretAnimalParticle->Play();
}

float Animal::DeepestWading() const {
    return heightHead * (1 - OutOfWaterShare);
}

float Animal::KneeHeight() const {
    return heightBottom * KneeShare;
}

float Animal::RipplesHalfWidth() const {
    const Rect ring = ripples->WorldBounds();
    const float x = Self()->Position().x;
    const float scale = std::abs(Self()->WorldScale().x);
    return scale > 0 ? std::max(std::abs(ring.min.x - x), std::abs(ring.max.x - x)) / scale : 0;
}

void Animal::SetWaterline(std::optional<float> surface, bool seeThrough) {
    waterline = surface;
    seeThroughWater = seeThrough;
    ripples->Self()->SetActive(bool(surface));
    OnLateFrame();
}

void Animal::OnLateFrame() {
    if (!waterline && cutAtWaterline.IsEmpty()) return;
    cutAtWaterline.Apply(*Self(), seeThroughWater ? std::nullopt : waterline, ripples);
    if (!waterline) return;
    const Vec3 at = ripples->Self()->Position();
    ripples->Self()->SetPosition(Vec3(at.x, *waterline, at.z));
}

void Animal::SetFallOnFloorPositionY(float y) {
    fallOnFloorPoint->SetLocalPosition(Vec2(fallOnFloorPoint->LocalPosition().x, y));
}

void Animal::ResetFallOnFloorPosition() {
    fallOnFloorPoint->SetPosition(fallOnFloorPointPosition);
}

void Animal::LetItemMud() {
    if (!IsWrapped()) visual->LetItemMud();
}

void Animal::CleanItemMud() {
    if (!IsWrapped()) visual->CleanItemMud();
}

std::shared_ptr<SaveData> Animal::GetSaveData() {
    const auto record = Extend<AnimalSaveData>(ItemDraggable::GetSaveData());
    record->animalType = visual->GetAnimalType();
    record->hairType = visual->GetHairType();
    record->hairColorType = visual->GetHairColor();
    record->costumeType = visual->GetAnimalCostumeType();
    record->lastDockPosition = lastDockPosition;
    record->usage = usage;
    record->IsSecretAnimal = isSecretAnimal;
    record->IsHidden = isHidden;
    record->orignalDefaultLocation = orignalDefaultLocation;
    record->HaveMud = visual->HaveMud();
    TryUpdateSecretAnimalState();
    if (isSecretAnimal && isHidden) record->DefaultLocationId = orignalDefaultLocation;
    return record;
}

void Animal::TryUpdateSecretAnimalState() {
    if (isSecretAnimal) shared->secretAnimals[visual->GetAnimalType()] = isHidden;
}

void Animal::ApplySaveData(std::shared_ptr<SaveData> data) {
    const AnimalSaveData& record = RecordAs<AnimalSaveData>(data);
    ItemDraggable::ApplySaveData(data);
    lastDockPosition = record.lastDockPosition;
    usage = record.usage;
    isHidden = record.IsHidden;
    isSecretAnimal = record.IsSecretAnimal;
    orignalDefaultLocation = record.orignalDefaultLocation;

    // A secret animal's own hair is Default, not whatever this object wore before it went through the pool.
    visual->SetIsSecretAnimal(isSecretAnimal);
    visual->SetAnimalType(record.animalType);
    visual->SetHairType(isSecretAnimal ? AnimalHairType::Default : record.hairType);
    visual->SetHairColor(isSecretAnimal ? AnimalHairColorType::Default : record.hairColorType, true);
    visual->SetCostumeType(record.costumeType);
    if (record.HaveMud)
        visual->LetItemMud();
    else
        visual->CleanItemMud();
    FitToType();
    DisableSecretAnimalAvoidAreas();
}

void Animal::FitToType() {
    sortedRendererController->SetSortingOrderShift(CalculateSortingOrderShift());
    const auto heightOf = [this](Ref<Object> part) {
        return glm::length(Vec2(Self()->WorldToLocal(part->Position())));
    };
    heightBottom = heightOf(limpManager->TorsoTransform());
    heightHead = heightOf(limpManager->HeadTransform());
}

int Animal::CalculateSortingOrderShift() const {
    return IndexOf(EnumValues<AnimalType>(), visual->GetAnimalType()) + 1;
}
