#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/data/Enum.h"

class ActionAreaAttach;
class ActionAreaAttachSlot;
class EffectController;
class FairytaleRideBigCake;
class FairytaleRideGiantAnimation;
class FairytaleRideHarp;
class FairytaleRideSpellBook;
class ItemDraggable;
class QZTapChecker;
class SecretAnimalHolder;
class StreetSVGAnimator;
struct TapInfo;

/// The giant who sleeps in his hall while the harp plays. The open spell book near him, a cake in a child's hand or
/// the harp falling silent wake him hungry; the first thing fed to him is his last meal here: he shrinks away and
/// lets out the monster and the secret animal he was sitting on.
class FairytaleRideGiant : public SaveableObjectStatic {
public:
    NESTED_ENUM(GiantStateEnum, Idle, Tap, WeakUp, DonEat, FirstEat, SecondeEat, None);

    FairytaleRideGiant() { saveCustomData = true; }

    static void Describe(Type<FairytaleRideGiant>& type);

    void Initialize() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    GiantStateEnum State() const { return giantState; }
    bool IsFirstEatCake() const { return isFirstEatCake; }

    void SwitchAnimationSVG(GiantStateEnum state);
    bool CheckSpellBookDistance(bool isWeakUp, float activeDistance) const;
    void WakeUpWantToEat();
    void DonEatAnimation();
    void FirstEatAnimation();
    void SecondEatAnimation(Ref<StreetSVGAnimator> animator);
    void GiantEatCake();
    void PlayIdleAnimation(Ref<StreetSVGAnimator> animator);
    void RemoveListener();

private:
    static constexpr float WakeDistance = 10;

    void BodyIdleAnimationState(GiantStateEnum state);
    Ref<FairytaleRideGiantAnimation> AnimationOf(GiantStateEnum state) const;
    void TapChecker_OnTap(TapInfo tap);
    void OnBookStateChange(bool isOpen);
    void OnHarpStateChange(bool isOpen);
    void OnCakeDragStateChange(bool bDrag);
    void MouthArea_OnItemAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void MouthArea_OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void AteCakeAppearMonster(Ref<StreetSVGAnimator> animator);
    void DelayAppearMonster();
    void FindAllDestroyedItems(Ref<ItemDraggable> item);
    void ShowGone(bool gone);

    Ref<StreetSVGAnimator> bodyIdleAnimation;
    Ref<FairytaleRideGiantAnimation> idleAnimation;
    Ref<FairytaleRideGiantAnimation> tapAnimation;
    Ref<FairytaleRideGiantAnimation> wakeUpAnimation;
    Ref<FairytaleRideGiantAnimation> donEatAnimation;
    Ref<FairytaleRideGiantAnimation> firstEatAnimation;
    Ref<FairytaleRideGiantAnimation> secondEatAnimation;
    Ref<Object> giantArea;
    Ref<QZTapChecker> tapChecker;
    Ref<FairytaleRideSpellBook> spellBook;
    Ref<FairytaleRideHarp> harp;
    Ref<ActionAreaAttachSlot> mouthArea;
    Ref<ActionAreaAttachSlot> hideMonsterArea;
    Ref<Object> giantRoot;
    Ref<Object> hideMonsterFallPoint;
    Ref<EffectController> appearMonterEffect;
    Ref<SecretAnimalHolder> animalHolder;

    bool isOpenSpellBook = false;
    bool isDragCake = false;
    bool isOpenHarp = false;
    GiantStateEnum giantState = GiantStateEnum::Idle;
    bool isFirstEatCake = true;
    /// The big cake of this meal, which comes back unlocked.
    Ref<FairytaleRideBigCake> cakeItem;
    bool listening = false;
};
