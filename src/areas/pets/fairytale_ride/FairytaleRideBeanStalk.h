#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class ActionAreaAttachHover;
class BoxCollider;
class ClipPlayer;
class EffectController;
class ItemDraggable;
class QZDrag;
class QZDrag2D;
class SaveableObject;
class VectorSprite;

/// The magic beanstalk. The giant's axe held against it chops it, a notch a second, until it falls; the first fall
/// of all shakes a treasure box out of it. Then a little shoot at its foot, pulled up, grows it again to a flute.
class FairytaleRideBeanStalk : public SaveableObjectStatic {
public:
    FairytaleRideBeanStalk() { saveCustomData = true; }

    static void Describe(Type<FairytaleRideBeanStalk>& type);

    void Initialize() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    float CurrentProgress() const { return currentProgress; }
    bool IsFirstCut() const { return isFirstCut; }

    void ShowTheTree(float growValue);
    void ChangeBeanStalkAlpha(float alpha);

private:
    void OnItemHovering(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnDragStart(Ref<QZDrag> drag);
    void OnDragging(Ref<QZDrag> drag);
    void OnDragEnd(Ref<QZDrag> drag);
    void FlyOutTreasureBox();
    void DelayDisappearBeanStalk();
    void SetProgress(float progress);
    int PlaySound(std::string_view name);
    void StopSound();

    /// Drawn as far up as the growth has come.
    Ref<Object> beanstalkMask;
    Ref<QZDrag2D> maskDrag;
    Ref<EffectController> growEffect;
    Ref<BoxCollider> dragCollider;
    Ref<ActionAreaAttachHover> cutHover;
    Ref<Object> cutBeanStalk;
    std::vector<Ref<VectorSprite>> cutBeanStalkSVG;
    float minPitch = 0.8f;
    float maxPitch = 1.6f;
    Ref<EffectController> cutEffect;
    Ref<ClipPlayer> treasureBoxAnimation;
    Ref<SaveableObject> treasureBox;

    float currentProgress = 1;
    float effectOriginalY = 0;
    float beanStalkAngle = 0;
    bool playDisappearAnimation = false;
    float currentAlpha = 1;
    PropSound flute;
    PropSound growing;
    float cuttingTime = 0.8f;
    bool isFirstCut = true;
    std::string animationName = "TreasureBoxAppear";
};
