/*
 * Takes an item through pick-up, drag and drop, and keeps its wrapping, sounds, floor shadow and
 * saved record in step with that. Initialize ties the handlers here to the events of QZDrag2D;
 * each handler first raises the public events and then runs a virtual step that subclasses can
 * extend. Wrapping lives in the effect manager, which is made only when needed and reports changes
 * back through OnWrapEffectToggled, where the item itself is hidden or shown. The shadow depends
 * on holder and areEffectsHidden, so code that changes either has to call RefreshGroundShadow
 * afterwards.
 */
#include "core/items/ItemDraggable.h"

#include "common/drag/QZDrag2D.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemGroundShadow.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/ItemTweener.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/objects/BaseHooks.h"
#include "engine/physics/Collider.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"

namespace {

constexpr std::string_view VISUAL_EFFECT_MANAGER_PATH = "Managers/VisualEffectsManager";
constexpr float DragMoveSpeed = 3;
constexpr float TapSeconds = 0.2f;
constexpr float InHandDegrees = 42;

using WrapHandler = void (ItemDraggable::*)(bool, bool);

} // namespace

void AnimalAttachPoint::Describe(Type<AnimalAttachPoint>& type) {
    type.Optional("attachPoint", &AnimalAttachPoint::attachPoint)
        .Optional("at", &AnimalAttachPoint::at)
        .Optional("handside", &AnimalAttachPoint::handside);
}

void ItemDraggable::Describe(Type<ItemDraggable>& type) {
    type.Base<ItemBase>()
        .Derived("inputCollider", &ItemDraggable::inputCollider)
        .Optional("minTouchSize", &ItemDraggable::minTouchSize)
        .Optional("size", &ItemDraggable::size)
        .Optional("density", &ItemDraggable::density)
        .Optional("raycastMask", &ItemDraggable::raycastMask)
        .Optional("raycastTransform", &ItemDraggable::raycastTransform)
        .Optional("raycastTransforms", &ItemDraggable::raycastTransforms)
        .Optional("raycastFromMiddle", &ItemDraggable::raycastFromMiddle)
        .Derived("effectManager", &ItemDraggable::effectManager)
        .Optional("effectManagerTemplate", &ItemDraggable::effectManagerTemplate)
        .Optional("animalAttachPoints", &ItemDraggable::animalAttachPoints)
        .Optional("scaleUpOnDrag", &ItemDraggable::scaleUpOnDrag)
        .Optional("canDestroy", &ItemDraggable::canDestroy)
        .Optional("canCook", &ItemDraggable::canCook)
        .Optional("rotationConfig", &ItemDraggable::rotationConfig)
        .Optional("onDragStartSound", &ItemDraggable::onDragStartSound)
        .Optional("onDraggingSound", &ItemDraggable::onDraggingSound)
        .Optional("onDragEndSound", &ItemDraggable::onDragEndSound)
        .Optional("customSounds", &ItemDraggable::customSounds)
        .Optional("logItemUsedEvent", &ItemDraggable::logItemUsedEvent)
        .Optional("season", &ItemDraggable::season)
        .Action("ToggleInputCollider", &ItemDraggable::ToggleInputCollider)
        .Action("ReleaseImmidiately", &ItemDraggable::ReleaseImmidiately)
        .Action("PlaySound", &ItemDraggable::PlayOwnSound)
        .Raises("OnPickedUp", &ItemDraggable::OnPickedUp)
        .Raises("OnReleased", &ItemDraggable::OnReleased)
        .Raises("OnItemWrapped", &ItemDraggable::OnItemWrapped)
        .Raises("OnItemTapped", &ItemDraggable::OnItemTapped);
}

void ItemDraggable::Initialize() {
    // The field's default already leaves this layer out, but a mask set through Describe replaces
    // that default, so the layer is taken out again here.
    raycastMask = raycastMask.Without(Layer::IgnoreRaycast);
    // Comes before BindEffectManager, which hands the drag on to the effects only if it has been
    // found by then.
    InitializeDrag();
    if (effectManager) BindEffectManager();
    ItemBase::Initialize();
}

void ItemDraggable::InitializeDrag() {
    drag = Get<QZDrag2D>();
    // Without a drag component the item still initializes, but it cannot be dragged; that is why
    // the other methods test drag before they use it.
    if (!drag) return Log::Error("Draggable item with name {} is missing dragscript.", Self()->Name());
    drag->OnDragStart.Bind(this, &ItemDraggable::OnDragStart);
    drag->OnDragging.Bind(this, &ItemDraggable::OnDragging);
    drag->OnDragEnd.Bind(this, &ItemDraggable::OnDragEnd);
    drag->GetSettings().moveSpeed = DragMoveSpeed;
    // Wrapping switches the pivot setting off, so a second call on a wrapped item would read
    // false. The old value is kept with || so that unwrapping can still restore the pivot.
    customDragPivot = customDragPivot || drag->GetSettings().customPivot.enabled;
}

void ItemDraggable::SetDragPlane(Ref<QZPlane> dragPlane) {
    if (drag) drag->DragAreaController().fallbackPlane = dragPlane;
}

void ItemDraggable::SetDragCamera(Ref<Camera> camera) {
    if (drag) drag->GetSettings().raycastCamera = camera;
}

// The state reaches three things separately. The collider is on only for Active, the effects are
// hidden only for InActiveAndHiding, and the base is called only for a new state on an unwrapped
// item. A wrapped item set to Active thus gets its collider and wrapping back, while its picture
// stays hidden.
void ItemDraggable::ToggleObject(ObjectState state, bool withChildren) {
    // A wrapped item keeps its state, so reaching this counts as reaching the base.
    Calls().Reached(int(BaseHook::ToggleObject));
    ToggleInputCollider(state == ObjectState::Active);
    areEffectsHidden = state == ObjectState::InActiveAndHiding;
    if (effectManager) effectManager->Self()->SetActive(!areEffectsHidden);
    if (state != currentState && !IsWrapped()) ItemBase::ToggleObject(state, withChildren);
    // Has to follow the change of areEffectsHidden, which RestsOnFloor reads.
    RefreshGroundShadow();
}

void ItemDraggable::ToggleInputCollider(bool on) {
    if (inputCollider) inputCollider->SetEnabled(on);
}

void ItemDraggable::Reset() {
    ItemBase::Reset();
    if (effectManager) effectManager->ResetToDefault();
    // Scaling from the last drag may still be running and would otherwise go on changing the
    // object after the reset.
    Tweens::Kill(Self());
    ToggleDraggingSound(false);
    RefreshGroundShadow();
    OnItemDragStart.Clear();
    OnItemDragging.Clear();
    OnItemDragEnd.Clear();
}

// The item's own angle for the type wins, but not while it is wrapped. Otherwise the left hand
// gives +42 degrees around z, the right hand -42, and other types no rotation. A wrapped item with
// its own Drag angle of 15 is therefore dragged at 0.
Vec3 ItemDraggable::GetRotationByType(ItemRotationType type) const {
    if (const auto own = rotationConfig.find(type); own != rotationConfig.end() && !IsWrapped())
        return {0, 0, own->second};
    if (type == ItemRotationType::LeftHand) return {0, 0, InHandDegrees};
    if (type == ItemRotationType::RightHand) return {0, 0, -InHandDegrees};
    return Vec3(0);
}

Vec3 ItemDraggable::RealLocalPosition() const {
    // A stored position no longer than 1 counts as not set. For example (3, 4, 0) has length 5 and
    // is returned, while (0.6, 0.6, 0) has about 0.85 and gives way to the object's current local
    // position.
    return glm::length(realLocalPosition) > 1 ? realLocalPosition : Self()->LocalPosition();
}

void ItemDraggable::FitInputCollider(Rect box) {
    // Grows the box around its centre, each side on its own: with a minTouchSize of 1, a box of
    // 0.4 by 2 becomes 1 by 2. The default of 0 changes nothing.
    box = Rect::Around(box.Center(), glm::max(box.Size(), Vec2(minTouchSize)));
    // The effect manager keeps the box while the item is wrapped, so that the collider of the
    // wrapped item is left alone. Colliders that are not boxes are skipped.
    if (IsWrapped())
        effectManager->SetUnwrappedBox(box);
    else if (const auto collider = inputCollider.As<BoxCollider>())
        collider->SetRect(box);
}

void ItemDraggable::FitColliders(Rect box) {
    // Areas get the box as given; only the input collider is widened to the minimum touch size.
    // Empty entries and areas without a box collider are passed over.
    for (const Ref<ActionArea>& area : ownedAreas)
        if (const auto collider = area ? area->Get<BoxCollider>() : nullptr) collider->SetRect(box);
    FitInputCollider(box);
}

// Dragging

void ItemDraggable::OnDragStart() {
    OnItemDragStart.Raise(this);
    OnPickedUp.Raise();
    HandleOnDragStartSpecificActions();
}

void ItemDraggable::OnDragging() {
    OnItemDragging.Raise(this);
    HandleOnDraggingSpecificActions();
}

void ItemDraggable::OnDragEnd() {
    // Subscribers hear of the release before the item looks for an area, so during these events it
    // has not been dropped yet.
    OnItemDragEnd.Raise(this);
    OnReleased.Raise();
    HandleOnDragEndSpecificActions();
}

void ItemDraggable::ReleaseImmidiately() {
    if (drag) drag->ForceStopDragging();
}

void ItemDraggable::HandleOnDragStartSpecificActions() {
    dragStartTime = Time::Now();
    Self()->SetEuler(GetRotationByType(ItemRotationType::Drag));
    if (scaleUpOnDrag) {
        // The scaling down from the previous drop may still be running, and two tweens would fight
        // over the scale.
        Tweens::Kill(Self());
        scaleSequence = ItemTweener::ScaleUpItemDraggable(this);
    }
    if (const auto camera = SceneCamera()) camera->AddDynamicTarget(this);
    PlayPickUpSound();
    TryLogUsedEvent();
}

void ItemDraggable::HandleOnDraggingSpecificActions() {
    TriggerHooverAreas();
    ToggleDraggingSound(true);
}

// A short press is a tap, but it is also a drop: TryToAttach runs in both cases. With a step of
// 0.02 seconds, the limit for a tap is 0.2 - 0.01 = 0.19 seconds.
void ItemDraggable::HandleOnDragEndSpecificActions() {
    // Half a frame less, so that rounding does not decide about a drag of exactly that length.
    if (Time::Now() - dragStartTime < TapSeconds - Time::StepSeconds / 2) {
        // Wrapped things take no part in the location: the tap only unwraps.
        isUnwrappingTap = IsWrapped();
        // Noted before UnWrapItem, since IsWrapped may no longer tell afterwards. OnItemTap reads
        // the flag to hold back OnItemTapped for this tap.
        if (isUnwrappingTap) {
            effectManager->UnWrapItem(false);
            ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
        }
        if (!isUnwrappingTap || ActsOnUnwrappingTap()) OnItemTap();
        isUnwrappingTap = false;
    }
    TryToAttach();
    if (scaleUpOnDrag) {
        // After a short drag the scaling up may not have finished, so it is stopped before the
        // scaling down starts.
        TryKillScaleSequence();
        scaleSequence = ItemTweener::ScaleDownItemDraggable(this);
    }
    // Undoes the AddDynamicTarget of the drag start; an override that leaves out this base step
    // would leave the item registered with the camera.
    if (const auto camera = SceneCamera()) camera->RemoveDynamicTarget(this);
    ToggleDraggingSound(false);
}

void ItemDraggable::OnItemTap() {
    if (!isUnwrappingTap) OnItemTapped.Raise();
}

Ref<CameraController> ItemDraggable::SceneCamera() {
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetCameraController() : nullptr;
}

void ItemDraggable::TryLogUsedEvent() {
    if (logItemUsedEvent) OddmereAnalyticsHelper::LogItemUsed(itemId, UniqueDataID());
}

// Sounds

void ItemDraggable::PlayPickUpSound() {
    if (onDragStartSound && !IsWrapped())
        PlayOwnSound(onDragStartSound);
    else
        ItemSoundManager::Instance()->PlayGeneralPickUp(Self());
}

int ItemDraggable::PlayOwnSound(const SoundInfo& sound) {
    return ItemSoundManager::Instance()->PlayCustomItemSound(sound, Self());
}

// Can be called in every frame of a drag: a sound that is already tracked is not started again,
// and switching off does nothing when none is. A wrapped item starts no dragging sound.
void ItemDraggable::ToggleDraggingSound(bool on) {
    const bool isOn = onDraggingSoundPlay.IsTracked();
    if (on && !isOn && onDraggingSound && !IsWrapped())
        onDraggingSoundPlay.Play(PropSound::ItemPlayer(), onDraggingSound, Self());
    if (!on && isOn) onDraggingSoundPlay.StopAsItem();
}

// Adds the three drag sounds to the member list on each call; AddUnique keeps repeated calls from
// making it longer.
const std::vector<SoundInfo>& ItemDraggable::CustomSounds() {
    TryAddCustomSound(onDragStartSound);
    TryAddCustomSound(onDraggingSound);
    TryAddCustomSound(onDragEndSound);
    return customSounds;
}

void ItemDraggable::TryAddCustomSound(const SoundInfo& sound) {
    if (sound) AddUnique(customSounds, sound);
}

// Effects

Ref<ItemDraggableVisualEffects> ItemDraggable::EffectManager() {
    if (effectManager) return effectManager;
    const Template source = effectManagerTemplate ? effectManagerTemplate : Template::Get(VISUAL_EFFECT_MANAGER_PATH);
    effectManager = source.Instantiate<ItemDraggableVisualEffects>(Self());
    // The item may already be hidden when its first effect is asked for, so the new manager takes
    // over that state.
    effectManager->Self()->SetActive(!areEffectsHidden);
    BindEffectManager();
    return effectManager;
}

void ItemDraggable::BindEffectManager() {
    effectManager->SetRenderController(sortedRendererController);
    if (drag) effectManager->InitializeDraggingEffects(drag);
    effectManager->InitializeWrapEffect(inputCollider);
    // OnWrapEffectToggled has two overloads; the cast picks the one with two arguments, which also
    // stops the running effects on wrapping.
    effectManager->OnWrapEffectToggled.Bind(this, WrapHandler(&ItemDraggable::OnWrapEffectToggled));
}

bool ItemDraggable::IsWrapped() const {
    return effectManager && effectManager->IsWrapped();
}

bool ItemDraggable::IsCooking() const {
    return effectManager && effectManager->IsCooking();
}

void ItemDraggable::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    OnWrapEffectToggled(wrapped, bySaveData, true);
    // ApplySaveData calls this with false for an item that has no effect manager, so the lines
    // that use the manager must stay behind this return.
    if (!wrapped) return;
    effectManager->StopCookingEffect();
    effectManager->StopDrippingEffect();
    effectManager->StopSparkleEffect();
    effectManager->StopSteamingEffect();
}

void ItemDraggable::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    // Calls the base directly, because the item's own ToggleObject does not pass a state on while
    // it is wrapped. areEffectsHidden is left as it is, so the wrapping stays in sight.
    ItemBase::ToggleObject(wrapped ? ObjectState::InActiveAndHiding : ObjectState::Active, withChildren);
    OnItemWrapped.Raise(this, wrapped, bySaveData);
    // Only InitializeDrag sets customDragPivot, after it has found the drag, hence no test of drag
    // here.
    if (customDragPivot) drag->GetSettings().customPivot.enabled = !wrapped;
    if (wrapped) ToggleDraggingSound(false);
}

// The shadow on the floor

bool ItemDraggable::RestsOnFloor() const {
    const auto floor = holder.As<ActionAreaAttach>();
    return floor && floor->IsFloorArea() && !areEffectsHidden;
}

void ItemDraggable::RefreshGroundShadow() {
    const bool rests = RestsOnFloor();
    // Made at the first landing on a floor and from then on only shown or hidden.
    if (rests && !groundShadow) groundShadow = ItemGroundShadow::MakeFor(this);
    if (groundShadow) groundShadow->Show(rests);
}

// Saving

std::shared_ptr<SaveData> ItemDraggable::GetSaveData() {
    auto spare = SparePart(&ItemSaveData::LocalPosition);
    auto data = ItemBase::GetSaveData();
    auto& record = RecordAs<ItemSaveData>(data);
    if (parent) record.LocalPosition = LocalPositionData::Of(Self(), parent, std::move(spare));
    if (effectManager) record.EffectSaveData = effectManager->GetSaveData();
    record.ItemSeason = season;
    return data;
}

void ItemDraggable::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemBase::ApplySaveData(data);
    const auto& record = RecordAs<ItemSaveData>(data);
    // A manager is made only for a record that is wrapped. One that already exists gets the record
    // even if it is unwrapped, so that its earlier state does not linger. With neither, the item
    // is simply shown and OnItemWrapped is raised as coming from a save.
    if (effectManager || record.EffectSaveData.IsWrapped)
        EffectManager()->ApplySaveData(record.EffectSaveData);
    else
        OnWrapEffectToggled(false, true);
    season = record.ItemSeason;
    if (record.LocalPosition) realLocalPosition = record.LocalPosition->realLocalPosition;
}
