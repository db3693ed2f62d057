/*
 * Declares a money item that replays its animation after random waits, and keeps a handle to the
 * next call.
 */
#pragma once

#include "content/items/ItemMoney.h"

class StreetSVGAnimator;

/// A gold bar that gleams now and then.
class ItemGoldBar : public ItemGeneralMoney {
public:
    static constexpr float ShortestWaitSeconds = 1.5f;
    static constexpr float LongestWaitSeconds = 3;

    static void Describe(Type<ItemGoldBar>& type);

    void Initialize() override;

protected:
    void OnObjectDestroyed() override;

private:
    void playAnimation();

    Ref<StreetSVGAnimator> animation;
    // Kept so that the waiting call can be cancelled on destruction.
    Pending currentInvoke;
};
