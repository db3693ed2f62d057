/*
 * Runs a lantern's light, the fit of its shapes to its picture and its behaviour in an animal's
 * hand. The saved typeIndex and isLighten select the picture, and UpdateVisual lines up the pivot
 * and colliders with it. In a left hand, OnItemTriggeredArea turns the lantern and shifts it
 * towards the hand. OnAttachedToArea starts a swing of lightRoot, which goes on until the lantern
 * leaves the hand or is destroyed.
 */
#include "areas/street/new_year/StreetLantern.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/items/ItemSoundManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {

/// How a lantern hangs from a left hand.
constexpr float LeftHandYaw = 180;
constexpr float LeftHandRoll = -42;
/// The first swing out, and then the swing back and forth.
constexpr float SwingOutDegrees = -15;
constexpr float SwingOutSeconds = 0.5f;
constexpr float SwingDelaySeconds = 0.4f;
constexpr float SwingBackDegrees = 10;
constexpr float SwingBackSeconds = 1;
/// From the pivot of a lantern's picture to the top of its round touch shape.
constexpr float PolygonDrop = 2.321649f;
/// A lantern below its hand is raised by this share of the gap.
constexpr float RaiseDivisor = 1.5f;

} // namespace

void StreetLanternSVGData::Describe(Type<StreetLanternSVGData>& type) {
    type.Optional("normal", &StreetLanternSVGData::normal).Optional("lighten", &StreetLanternSVGData::lighten);
}

void StreetLantern::Describe(Type<StreetLantern>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Street.StreetLanternSaveData")
        .Saved("typeIndex", &StreetLantern::typeIndex)
        .Saved("isLighten", &StreetLantern::isLighten)
        .Required("lightRender", &StreetLantern::lightRender)
        .Required("pivot", &StreetLantern::pivot)
        .Required("lightRoot", &StreetLantern::lightRoot)
        .Optional("lightOnSound", &StreetLantern::lightOnSound)
        .Optional("lightOffSound", &StreetLantern::lightOffSound)
        .Optional("typeIndex", &StreetLantern::typeIndex)
        .Optional("svgDataList", &StreetLantern::svgDataList)
        .Action("OnLightTouch", &StreetLantern::OnLightTouch);
}

void StreetLantern::UpdateVisual() {
    // A typeIndex outside the list, like a missing picture below, leaves the present picture,
    // pivot and colliders alone.
    if (!HasIndex(svgDataList, typeIndex)) return;
    const Picture picture = isLighten ? svgDataList[typeIndex].lighten : svgDataList[typeIndex].normal;
    if (!picture) return;
    lightRender->SetPicture(picture);
    const Vec2 size = picture.Size();
    const float pivotX = picture.Pivot().x;
    // The pivot goes to the picture's full height, moved sideways by as much as the picture's own
    // pivot is off centre. A picture 2 wide and 3 high with pivot x 0.75 gives (0.5, 3); a centred
    // one gives x 0.
    pivot->SetLocalPosition(Vec3((pivotX - 0.5f) * size.x, size.y, 0));
    if (const auto box = Self()->Get<BoxCollider>()) box->SetRect(Rect::Around({0, size.y * 0.5f}, size));
    // The polygon is moved but not resized: with the pivot at height 3, its offset is 3 - 2.321649
    // = 0.678351.
    if (const auto polygon = Self()->Get<PolygonCollider>())
        polygon->SetOffset({(pivotX - 0.5f) * size.x, pivot->LocalPosition().y - PolygonDrop});
}

void StreetLantern::ToggleLight(bool lighten) {
    isLighten = lighten;
    UpdateVisual();
    const SoundInfo& sound = isLighten ? lightOnSound : lightOffSound;
    if (!sound.Name().empty()) ItemSoundManager::Instance()->PlayCustomItemSound(sound.Name(), Self());
}

void StreetLantern::OnItemTap() {
    // A tap on a wrapped lantern takes the unwrapping path below and leaves the light as it is.
    if (!IsWrapped()) return ToggleLight(!isLighten);
    EffectManager()->UnWrapItem(false);
    ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
}

void StreetLantern::OnLightTouch() {
    // Unlike OnItemTap, this does not unwrap.
    if (!IsWrapped()) ToggleLight(!isLighten);
}

void StreetLantern::Reset() {
    ItemDraggable::Reset();
    // The call is virtual, so a subclass puts out its own kind of light here.
    ToggleLight(false);
}

Vec3 StreetLantern::GetRotationByType(ItemRotationType type) const {
    const Vec3 base = ItemDraggable::GetRotationByType(type);
    // Only x is kept from the base rotation; other holds and wrapped lanterns use the base
    // unchanged.
    if (type == ItemRotationType::LeftHand && !IsWrapped()) return {base.x, LeftHandYaw, LeftHandRoll};
    return base;
}

void StreetLantern::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    const auto hand = area.As<ActionAreaAnimalHandSlot>();
    // A right hand or a wrapped lantern keeps the placement that the base gave it.
    if (IsWrapped() || !hand || hand->HandSide() != AnimalHandSide::Left) return;
    const Ref<Object> parent = hand->ItemParent();
    Self()->SetParent(parent);
    Vec3 local = Self()->LocalPosition();
    local.z = 0;
    Self()->SetLocalPosition(local);
    Self()->SetLocalEuler(GetRotationByType(ItemRotationType::LeftHand));
    // Read after the turn above, because turning the lantern moves its grip.
    const Vec3 grip = GripPosition();
    const Vec3 from = parent->Position();
    // The lantern is only ever moved towards greater x: a grip at 4 with the parent at 5 adds 1,
    // and a grip at 5 or beyond stays.
    if (grip.x < from.x) {
        local = Self()->LocalPosition();
        local.x += from.x - grip.x;
        Self()->SetLocalPosition(local);
    }
    // Part of the gap is left on purpose of the divisor: under an unscaled, upright parent, a
    // lantern 3 below rises by 3 / 1.5 = 2 and hangs 1 below.
    if (Self()->Position().y < from.y) {
        local = Self()->LocalPosition();
        local.y += (from.y - Self()->Position().y) / RaiseDivisor;
        Self()->SetLocalPosition(local);
    }
}

Vec3 StreetLantern::GripPosition() const {
    // The first attach point decides: its object's position if it has one, otherwise its offset.
    // With no points, the lantern's own position serves.
    if (animalAttachPoints.empty()) return Self()->Position();
    const AnimalAttachPoint& first = animalAttachPoints.front();
    if (first.attachPoint) return first.attachPoint->Position();
    // The last component is 1 so that the matrix's translation applies too.
    return Vec3(Self()->WorldMatrix() * Vec4(first.at, 0, 1));
}

void StreetLantern::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // Either hand starts the swing, and so does a wrapped lantern.
    if (!area.Is<ActionAreaAnimalHandSlot>()) return;
    // An earlier swing is ended first, so that two tweens do not turn lightRoot at once.
    swingTween.Kill();
    swingTween = Tweens::Rotate(lightRoot, {0, 0, SwingOutDegrees}, SwingOutSeconds, Turn::Shortest, Space::Local)
                     .SetDelay(SwingDelaySeconds)
                     .SetEase(Ease::InOutQuad)
                     .OnComplete({this, &StreetLantern::SwingBackAndForth});
}

void StreetLantern::SwingBackAndForth() {
    // Yoyo plays each turn back again, so the lantern moves between -15 degrees, where the first
    // swing ended, and 10, taking one second each way.
    swingTween = Tweens::Rotate(lightRoot, {0, 0, SwingBackDegrees}, SwingBackSeconds, Turn::Shortest, Space::Local)
                     .SetEase(Ease::InOutQuad)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void StreetLantern::StopSwing() {
    swingTween.Kill();
    // Killing the tween leaves lightRoot at whatever angle it had reached, so it is straightened
    // here.
    lightRoot->SetLocalEuler(Vec3(0));
}

void StreetLantern::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    StopSwing();
}

void StreetLantern::OnObjectDestroyed() {
    // The endless swing would not finish by itself, so it is ended with its object.
    swingTween.Kill();
}

void StreetLantern::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The picture is refreshed directly and not through ToggleLight, so loading a lit lantern
    // plays no sound from here.
    UpdateVisual();
}
