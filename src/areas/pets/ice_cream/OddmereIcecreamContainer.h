#pragma once

#include "content/items/generators/ItemTapGenerator.h"
#include "engine/tweens/Tween.h"

/// The cafe's tub of ice cream: a touch pulls out a ball, and the ice cream drawn in it sinks as the stock runs down.
class OddmereIcecreamContainer : public ItemTapGenerator {
public:
    static void Describe(Type<OddmereIcecreamContainer>& type);

    void OnLoaded() override;

    /// The share of a full tub that is left, which may be more than 1.
    float GetCurrentProgress() const;
    /// Moves the ice cream between its empty and its full pose.
    void SetVisualProgress(float progress);

protected:
    void DoInitialize() override;

private:
    void OnSceneInitialized();
    void CheckProgress() { SetVisualProgress(GetCurrentProgress()); }

    /// What counts as a full tub.
    int maxCount = 1;
    Ref<Object> icecreamVisual;
    Ref<Object> icecreamMaxReference;
    Ref<Object> icecreamEmptyReference;
};
