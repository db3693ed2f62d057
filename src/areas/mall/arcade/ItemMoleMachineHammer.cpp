/*
 * Swings the hammer in an endless sequence while the item is dragged: rotate out, Blow, rotate
 * back, CheckDirection. The drag's start builds the loop, and its end kills it and straightens the
 * hammer. currentDirection is fixed when the loop is built, and both the swing angle and the side
 * of the hit points follow it.
 */
#include "areas/mall/arcade/ItemMoleMachineHammer.h"

#include "areas/mall/arcade/MallArcadeMoleMachineItemMole.h"
#include "common/sound/SoundName.h"
#include "core/items/ItemSoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tweens/Tweens.h"

void ItemMoleMachineHammer::Describe(Type<ItemMoleMachineHammer>& type) {
    type.Base<ItemDraggableStatic>()
        .Required("hammer", &ItemMoleMachineHammer::hammer)
        .Required("hitPoints", &ItemMoleMachineHammer::hitPoints)
        .Optional("speed", &ItemMoleMachineHammer::speed);
}

bool ItemMoleMachineHammer::ExpectedDirection() const {
    return Self()->Position().x <= switchPoint.x;
}

void ItemMoleMachineHammer::HandleOnDragStartSpecificActions() {
    ItemDraggableStatic::HandleOnDragStartSpecificActions();
    StartHit();
}

void ItemMoleMachineHammer::HandleOnDragEndSpecificActions() {
    ItemDraggableStatic::HandleOnDragEndSpecificActions();
    ResetHammer();
}

void ItemMoleMachineHammer::OnObjectDestroyed() {
    sequence.Kill();
}

void ItemMoleMachineHammer::StartHit() {
    currentDirection = ExpectedDirection();
    // With switchPoint.x at 4, an item at x 3 swings to -70 degrees and one at x 5 to 70.
    const float angle = currentDirection ? -SwingDegrees : SwingDegrees;
    sequence.Kill();
    sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Rotate(hammer, {0, 0, angle}, speed, Turn::Shortest, Space::Local).SetEase(Ease::Linear))
            .AppendCallback({this, &ItemMoleMachineHammer::Blow})
            .Append(Tweens::Rotate(hammer, Vec3(0), speed, Turn::Shortest, Space::Local).SetEase(Ease::Linear))
            .AppendCallback({this, &ItemMoleMachineHammer::CheckDirection})
            .SetLoops(-1);
}

void ItemMoleMachineHammer::ResetHammer() {
    sequence.Kill();
    hammer->SetLocalEuler(Vec3(0));
}

void ItemMoleMachineHammer::Blow() {
    ItemSoundManager::Instance()->PlayCustomItemSound("WhackAMole_Mole_Punch"_sound, Self());
    for (const Ref<Object>& point : hitPoints) {
        Vec3 local = point->LocalPosition();
        // Mirrors the point to the side of the swing and keeps its distance: 0.3 becomes -0.3 when
        // currentDirection is false, and stays there on repeated blows.
        local.x = currentDirection ? std::abs(local.x) : -std::abs(local.x);
        point->SetLocalPosition(local);
        const auto hits = Physics::AtPoint(Vec2(point->Position()), LayerMask::All());
        // The hammer's own colliders are skipped, and just the first of the others is looked at;
        // if it is no mole, this hit point is given up.
        const auto first = std::ranges::find_if(
            hits, [this](const Ref<Collider>& collider) { return !collider->Self()->IsInside(Self()); });
        if (first == hits.end()) continue;
        const Ref<Object> touched = (*first)->Self();
        // The match is by object name, so renaming "TapArea" or "Mole" in the scene would make the
        // blows miss.
        if (touched->Name() != "TapArea" || !touched->Parent() || touched->Parent()->Name() != "Mole") continue;
        if (const auto mole = touched->Parent()->Get<MallArcadeMoleMachineItemMole>()) {
            mole->OnHit();
            // One blow reaches one mole at most, and it ends here even if OnHit ignores it.
            return;
        }
    }
}

void ItemMoleMachineHammer::CheckDirection() {
    // This runs when the hammer is back upright, so a change of side takes effect between swings
    // and not in the middle of one.
    if (ExpectedDirection() == currentDirection) return;
    ResetHammer();
    StartHit();
}
