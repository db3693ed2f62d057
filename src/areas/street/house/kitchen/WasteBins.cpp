#include "areas/street/house/kitchen/WasteBins.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemDraggable.h"

namespace {

constexpr float ShrunkScale = 0.3f;
constexpr float ShrinkSeconds = 0.5f;
constexpr float HopHeight = 1;
constexpr float HopSeconds = 1;
constexpr Vec3 OverTheRim{0, 0.5f, 0};
constexpr float LiftSeconds = 0.3f;

} // namespace

void WasteBin::StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) {
    ActionAreaDestroy::StartPositionItemSequence(item, targetPosition);
    PositionSequence(item).Insert(0, Tweens::Scale(item->Self(), ShrunkScale, ShrinkSeconds));
}

void WasteBin::PlayClatter() {
    PropSound::PlayOnce(SoundInfo::Find("Trashcan"_sound), Self());
}

void StreetHouse1TrashBinArea::Describe(Type<StreetHouse1TrashBinArea>& type) {
    type.Base<WasteBin>()
        .Required("animation", &StreetHouse1TrashBinArea::animation)
        .Optional("receiver", &StreetHouse1TrashBinArea::receiver);
}

void StreetHouse1TrashBinArea::Initialize() {
    WasteBin::Initialize();
    if (receiver) receiver->OnTouch.Bind(this, &StreetHouse1TrashBinArea::HandleOnTouch);
}

bool StreetHouse1TrashBinArea::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    if (!item || !CanItemTriggerArea(item, false)) return false;
    const Vec2 mouth = SlotAttachPoint()->Position();
    if (!useTween) return WasteBin::TriggerAction(item, false, mouth);

    if (const auto blocker = item.As<IAreaColliderBlocker>()) blocker->ForceToSetAreaColliderState(false);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // It becomes an orphan when it lands, and a save lands it.
    SetPositionSequence(item, Tweens::Jump(item->Self(), Vec3(mouth, 0), HopHeight, 1, HopSeconds)
                                  .OnComplete({this, [this, item] { OnItemOnDestroyPoint(item); }}));
    return true;
}

void StreetHouse1TrashBinArea::OnItemOnDestroyPoint(Ref<ItemDraggable> item) {
    WasteBin::TriggerAction(item, true, SlotAttachPoint()->Position());
    PlayAnimation();
}

void StreetHouse1TrashBinArea::HandleOnTouch() {
    if (!animation->IsPlaying()) PlayAnimation();
}

void StreetHouse1TrashBinArea::PlayAnimation() {
    animation->Restart();
    PlayClatter();
}

void StreetStreet1TrashCan::Describe(Type<StreetStreet1TrashCan>& type) {
    type.Base<WasteBin>().Required("topPoint", &StreetStreet1TrashCan::topPoint);
}

void StreetStreet1TrashCan::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    const auto dropIn = [=, this] {
        WasteBin::PositionItem(item, useTween, desiredPosition);
        PlayClatter();
    };
    if (!useTween || item->Self()->Position().y >= topPoint->Position().y) return dropIn();
    const Tween lift = Tweens::Move(item->Self(), topPoint->Position() + OverTheRim, LiftSeconds);
    SetPositionSequence(item, lift.OnComplete({this, dropIn}));
}
