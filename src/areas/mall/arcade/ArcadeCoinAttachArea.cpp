/*
 * Takes a coin, slides it to moveEndPoint and hands it to coinRecycleArea, then raises
 * OnCoinInside. Triggering closes the area and hides the notice, positioning plays the insert
 * sound, and the positioned coin starts the slide whose end calls RecycleCoin. The area stays
 * closed after that until someone calls SetAreaEnable(true), as the mole machine does when a game
 * is over.
 */
#include "areas/mall/arcade/ArcadeCoinAttachArea.h"

#include "areas/mall/arcade/CoinNotice.h"
#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/ItemMoney.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

void ArcadeCoinAttachArea::Describe(Type<ArcadeCoinAttachArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("coinRecycleArea", &ArcadeCoinAttachArea::coinRecycleArea)
        .Required("moveEndPoint", &ArcadeCoinAttachArea::moveEndPoint)
        .Optional("coinNotice", &ArcadeCoinAttachArea::coinNotice)
        .Action("SetAreaEnable", &ArcadeCoinAttachArea::SetAreaEnable)
        .Raises("OnCoinInside", &ArcadeCoinAttachArea::OnCoinInside);
}

void ArcadeCoinAttachArea::Initialize() {
    ActionAreaAttachSlot::Initialize();
    isItemTransitionSmooth = true;
    SettleAtEverySave();
    if (LocalSceneManager::Find()) SetAreaEnable(true);
}

bool ArcadeCoinAttachArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return item.Is<ItemMoney>() && ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ArcadeCoinAttachArea::SetAreaEnable(bool enable) {
    ToggleArea(enable ? ObjectState::Active : ObjectState::InActive, true);
    // Disabling leaves the notice alone; OnActionTriggered hides it separately.
    if (enable && coinNotice) coinNotice->ToggleActive(true);
}

void ArcadeCoinAttachArea::OnActionTriggered(Ref<ItemDraggable> item) {
    SetAreaEnable(false);
    // OnItemPositioned sets the coin back to Active, so the two calls belong together.
    item->ToggleObjectChecked(ObjectState::InActive, true);
    if (coinNotice) coinNotice->ToggleActive(false);
    ActionAreaAttachSlot::OnActionTriggered(item);
}

void ArcadeCoinAttachArea::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (const auto scene = LocalSceneManager::Find()) scene->GetSoundPlayer()->Play("Arcade_Coin_Insert"_sound, Self());
    // The caller's useTween is ignored: the base is asked to tween even when false was passed.
    ActionAreaAttachSlot::PositionItem(item, true, desiredPosition);
}

void ArcadeCoinAttachArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    item->ToggleObjectChecked(ObjectState::Active, true);
    slide.Kill();
    slide = Tweens::Move(item->Self(), Vec2(moveEndPoint->Position()), SlideSeconds)
                .SetOwner(this)
                .OnComplete({this, &ArcadeCoinAttachArea::RecycleCoin});
}

void ArcadeCoinAttachArea::RecycleCoin() {
    // SettleBeforeSaving can get here while the slide is still running, and killing it keeps its
    // completion from calling this a second time.
    slide.Kill();
    const Ref<ItemDraggable> coin = FirstItem();
    if (!coin) return;
    // This area's action on the coin is interrupted before the other area's is forced, and the
    // event comes last, so listeners run after the hand-over.
    InterruptAction(coin);
    coinRecycleArea->ForceTriggerAction(coin);
    OnCoinInside.Raise();
}

// A coin is never saved on its way in: it is in the till already.
void ArcadeCoinAttachArea::SettleBeforeSaving() {
    ActionAreaAttachSlot::SettleBeforeSaving();
    if (FirstItem()) RecycleCoin();
}
