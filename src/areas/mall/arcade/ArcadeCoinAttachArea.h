#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class CoinNotice;

/// The coin slot of an arcade machine. A coin that goes in slides away into the till and starts the game.
class ArcadeCoinAttachArea : public ActionAreaAttachSlot {
public:
    static constexpr float SlideSeconds = 0.5f;

    static void Describe(Type<ArcadeCoinAttachArea>& type);

    void Initialize() override;
    /// Only coins: nothing else, not even a stain, goes in.
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    void SetAreaEnable(bool enable);
    void RecycleCoin();

    Event<> OnCoinInside;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void SettleBeforeSaving() override;

private:
    Ref<ActionAreaAttach> coinRecycleArea;
    Ref<Object> moveEndPoint;
    Ref<CoinNotice> coinNotice;
    Tween slide;
};
