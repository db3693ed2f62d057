/*
 * Plays a jump for an item placed on the slot, then releases it so that it can attach somewhere
 * else. Positioning the item starts the clip and a timer of the clip's length; when the timer
 * fires, the item is let go and told to look for a new area. The pending timer is also what
 * IsJumping reports, so it is cleared both when the jump ends and when it is interrupted.
 */
#include "areas/pets/resort/PetResortJumpToMudPoolArea.h"

#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/links/ActionAreaRedirect.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/animation/ClipPlayer.h"

void PetResortJumpToMudPoolArea::Describe(Type<PetResortJumpToMudPoolArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("jumpRoot", &PetResortJumpToMudPoolArea::jumpRoot)
        .Required("jumpAnimation", &PetResortJumpToMudPoolArea::jumpAnimation)
        .Optional("boardAnimation", &PetResortJumpToMudPoolArea::boardAnimation)
        .Optional("animationName", &PetResortJumpToMudPoolArea::animationName);
}

void PetResortJumpToMudPoolArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    jumpRoot->SetLocalPosition(Vec3(Random::Range(-0.9f, -0.2f), 0, 0));
    PlayAnimation(item);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("PoolDeck_Pool_DivingBoard"_sound, Self());
    if (boardAnimation) {
        boardAnimation->SetEnabled(true);
        boardAnimation->Restart();
    }
}

void PetResortJumpToMudPoolArea::PlayAnimation(Ref<ItemDraggable> item) {
    // The item hangs on the animated object with no offset, so the clip's movement carries it
    // along.
    item->Self()->SetParent(jumpAnimation->Self());
    item->Self()->SetLocalPosition(Vec3(0));
    auto& clip = jumpAnimation->GetClip(animationName);
    clip.time = 0;
    jumpAnimation->Play(animationName);
    // A timer left from an earlier jump would otherwise release its item in the middle of this
    // one.
    cacheEnumerator.Cancel();
    cacheEnumerator = CallAfter(clip.length, {this, [this, item] { TryAttachArea(item); }});
}

void PetResortJumpToMudPoolArea::TryAttachArea(Ref<ItemDraggable> item) {
    cacheEnumerator = {};
    // The item can be gone by the time the clip is over.
    if (!item) return;
    item->Self()->SetLocalScale({1, 1, 1});
    InterruptAction(item);
    // Every holding area is passed over, so that only the pool's link below takes the jumper.
    ignoredAreaTypes = {&TypeOf<ActionAreaRedirect>(), &TypeOf<ActionAreaAttachSlot>(), &TypeOf<ActionAreaAttach>()};
    item->TryToAttach(ignoredAreaTypes, {}, true);
}

void PetResortJumpToMudPoolArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    jumpAnimation->Stop();
    cacheEnumerator.Cancel();
    cacheEnumerator = {};
}
