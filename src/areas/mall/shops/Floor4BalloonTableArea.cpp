#include "areas/mall/shops/Floor4BalloonTableArea.h"

#include "areas/mall/shops/MallFloor4BalloonItem.h"

#include <algorithm>
#include <cstddef>

void Floor4BalloonTableArea::Describe(Type<Floor4BalloonTableArea>& type) {
    type.Base<ActionAreaAttach>()
        .Required("attachPoint", &Floor4BalloonTableArea::attachPoint)
        .Optional("isLeft", &Floor4BalloonTableArea::isLeft);
}

bool Floor4BalloonTableArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    const auto balloon = item.As<MallFloor4BalloonItem>();
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus) && balloon && !balloon->IsWrapped() &&
           balloon->IsBig();
}

void Floor4BalloonTableArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    const auto balloon = item.As<MallFloor4BalloonItem>();
    if (!balloon) return;
    const Ref<Object> grip = balloon->GetAttachPoint(isLeft ? AnimalHandSide::Left : AnimalHandSide::Right);
    const Vec3 target = item->Self()->Position() + (attachPoint->Position() - grip->Position()) +
                        Vec3(0, Random::Range(-0.5f, 0.1f), 0);
    SetPositionSequence(item, Tweens::Move(item->Self(), InParentOf(item, target), TieSeconds, Space::Local));
    // Fan the bunch out: the balloon leans by its place among those on the knot.
    const std::vector<Ref<ItemDraggable>> held = PossessedItems();
    const auto place = std::ranges::find(held, item);
    if (place == held.end()) return;
    // The first stands straight up; the rest go alternately to each side, further out the more there are, so the
    // bunch stays even over its knot.
    const auto index = place - held.begin();
    const float side = index % 2 == 1 ? 1.0f : -1.0f;
    const std::ptrdiff_t out = (index + 1) / 2;
    balloon->Lean(side * static_cast<float>(out) * FanDegrees);
}

void Floor4BalloonTableArea::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) {
    if (!wrapped) return ActionAreaAttach::OnItemWrapped(item, wrapped, fromSaveData);
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
}
