#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

/// The scissors. While they are dragged they snip, and each snip over a bandage roll cuts a patch off it.
class FirstAidCenterForfex : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterForfex>& type);

    void TryToStartCutSequence();
    void TryToKillCutSequence();
    bool IsSnipping() const { return cutSequence.IsActive(); }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnObjectDestroyed() override;

private:
    void OnCutSequenceComplete();
    void CheckBandageArea();
    void TryToCutBandagePatch(Ref<Object> checkArea);
    void StopSound();

    Ref<Object> checkPoint;
    Ref<Object> left, right;
    bool isCutting = false;
    Tween cutSequence;
    PropSound snipSound;
};

/// The big scissors: they are carried about and do nothing else.
class FirstAidCenterShear : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterShear>& type);

private:
    Ref<Object> leftSide, rightSide;
};
