/*
 * Turns recent movement into a glide. While an item hovers, its last positions are gathered in
 * itemDic; when it is let go, GetTargetPosition works out from them how far it slides, and
 * OnItemPositioned starts the tween and forgets the path. Pushes take the same kind of tween but
 * get their offset from the caller and are limited by a cool-down for each item. Each glide or
 * push also moves stopUpdatTime on, and until that time the children are sorted again every frame.
 */
#include "areas/holiday/mountain/HolidayMountainSkateArea.h"

#include "common/sound/SoundPlayer.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr int HoverPositions = 6;
constexpr float GlideSeconds = 1;
constexpr float PushCoolDown = 0.5f;

// The sound and cool-down maps are keyed by this number instead of by the item's reference.
int KeyOf(Ref<ItemDraggable> item) {
    return int(item->Self().GetLife().Id());
}
Vec2 Flat(Vec3 position) {
    return {position.x, position.y};
}
} // namespace

void HolidayMountainSkateArea::Describe(Type<HolidayMountainSkateArea>& type) {
    type.Base<ActionAreaAttach>();
}

void HolidayMountainSkateArea::Initialize() {
    ActionAreaAttach::Initialize();
    itemDic.clear();
    itemSlideSoundIDDic.clear();
    itemBePushedCoolDownDic.clear();
    itemAttachSoundIDDic.clear();
    stopUpdatTime = 0;
}

void HolidayMountainSkateArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemHovering(item);
    AddItemToDic(item);
}

void HolidayMountainSkateArea::AddItemToDic(Ref<ItemDraggable> item) {
    std::vector<Vec2>& positions = itemDic[item];
    // Dropping the oldest first keeps at most six positions, so the path tells of the latest
    // movement and not of the whole drag.
    if (Count(positions) >= HoverPositions) positions.erase(positions.begin());
    positions.push_back(Flat(item->Self()->Position()));
}

void HolidayMountainSkateArea::RemoveItemFromDic(Ref<ItemDraggable> item) {
    itemDic.erase(item);
}

bool HolidayMountainSkateArea::IsTargetPositionInsideArea(Vec3 targetPosition) const {
    // A point may lie over several colliders, so the rink's own is looked for among all that are
    // found.
    const auto found = Physics::AtPoint(Flat(targetPosition), LayerMask::All());
    return std::ranges::find(found, AreaCollider()) != found.end();
}

Vec2 HolidayMountainSkateArea::GetTargetPosition(Ref<ItemDraggable> item) const {
    const Vec2 position = Flat(item->Self()->Position());
    const auto found = itemDic.find(item);
    // One position gives no direction, so the item stays where it is.
    if (found == itemDic.end() || Count(found->second) < 2) return position;
    const Vec2 motion = found->second.back() - found->second.front();
    // The glide covers half the recorded motion and is cut back in steps of a hundredth of it
    // until it ends on the ice. With the item at x = 10 and a motion of 4, the target starts at
    // 12, then tries 11.96, 11.92 and so on. Closer than 0.1 to the item, it gives up and returns
    // the item's position.
    Vec2 target = position + 0.5f * motion;
    while (!IsTargetPositionInsideArea(Vec3(target, 0))) {
        target -= 0.01f * motion;
        if (glm::distance(target, position) < 0.1f) return position;
    }
    return target;
}

void HolidayMountainSkateArea::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                            std::optional<Vec2> desiredPosition) {
    const Vec2 target = GetTargetPosition(item);
    const bool still = glm::distance(target, Flat(item->Self()->Position())) < 0.1f;
    // The base may tween only an item that will not glide, so that its tween and the one from
    // OnItemPositioned do not compete for the same object.
    ActionAreaAttach::PositionItem(item, useTween && still, desiredPosition);
}

void HolidayMountainSkateArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    GlideTo(item, GetTargetPosition(item));
    // The path is dropped only after the target has been worked out from it; left in place, it
    // would mix old positions into the next drag.
    RemoveItemFromDic(item);
}

void HolidayMountainSkateArea::GlideTo(Ref<ItemDraggable> item, Vec2 target) {
    TryToPlaySlideSound(item, target);
    if (glm::distance(target, Flat(item->Self()->Position())) >= 0.1f) {
        Tweens::Kill(item->Self());
        Tweens::Move(item->Self(), target, GlideSeconds).SetEase(Ease::OutQuad);
    }
    stopUpdatTime = Time::Now() + GlideSeconds;
}

void HolidayMountainSkateArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    RemoveItemFromDic(item);
    // An item taken off the ice in mid-glide would otherwise still be pulled towards its target.
    Tweens::Kill(item->Self());
}

bool HolidayMountainSkateArea::CanItemBePush(Ref<ItemDraggable> item) const {
    const auto found = itemBePushedCoolDownDic.find(KeyOf(item));
    // The map holds the time from which the next push counts: a push at 10.0 stores 10.5, and
    // pushes before that are ignored.
    return found == itemBePushedCoolDownDic.end() || Time::Now() >= found->second;
}

void HolidayMountainSkateArea::OnItemBePushed(Ref<ItemDraggable> item, Vec2 offset) {
    if (!CanItemBePush(item)) return;
    const Vec2 position = Flat(item->Self()->Position());
    Vec2 target = position + offset;
    while (!IsTargetPositionInsideArea(Vec3(target, 0))) {
        // Shortens the push by a tenth at a time until it ends on the ice: an offset of 2 tries 2,
        // 1.8, 1.6 and so on. A push with no room left returns here, without sound or cool-down.
        target -= 0.1f * offset;
        if (glm::distance(target, position) < 0.1f) return;
    }
    Tweens::Kill(item->Self());
    Tweens::Move(item->Self(), target, GlideSeconds).SetEase(Ease::OutQuad);
    TryToPlaySlideSound(item, target);
    stopUpdatTime = Time::Now() + GlideSeconds;
    TryToPlayAttackSound(item);
    itemBePushedCoolDownDic[KeyOf(item)] = Time::Now() + PushCoolDown;
}

void HolidayMountainSkateArea::TryToPlaySlideSound(Ref<ItemDraggable> item, Vec2 targetPosition) {
    if (glm::distance(targetPosition, Flat(item->Self()->Position())) < 0.2f) return;
    const auto player = LocalSceneManager::Instance()->GetSoundPlayer();
    const auto found = itemSlideSoundIDDic.find(KeyOf(item));
    // One slide sound at a time for an item; a further push lets the running one play on.
    if (found != itemSlideSoundIDDic.end() && player->IsSoundPlaying(found->second)) return;
    itemSlideSoundIDDic[KeyOf(item)] = player->Play("Mountains_HockeyRink_Slow"_sound, Self());
}

void HolidayMountainSkateArea::TryToPlayAttackSound(Ref<ItemDraggable> item) {
    const auto player = LocalSceneManager::Instance()->GetSoundPlayer();
    const auto found = itemAttachSoundIDDic.find(KeyOf(item));
    // A new hit may sound over the last one only when that is more than 60 percent through, which
    // keeps quick hits from piling up.
    if (found != itemAttachSoundIDDic.end() && player->IsSoundPlaying(found->second) &&
        player->GetNormalizedTime(found->second) <= 0.6f)
        return;
    itemAttachSoundIDDic[KeyOf(item)] = player->Play("Mountains_HockeyRink_Hockey"_sound, Self());
}

void HolidayMountainSkateArea::OnFrame() {
    ActionAreaAttach::OnFrame();
    if (Time::Now() < stopUpdatTime) SortChildObjects();
}
