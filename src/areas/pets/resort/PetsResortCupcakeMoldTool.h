#pragma once

#include "areas/pets/resort/PetsResortCakeTools.h"

class StreetSVGAnimator;
class VectorSprite;

/// A paper cup for one cupcake: the bowl fills it with batter, the oven bakes it, and it holds the cupcake or any
/// other food put into it.
class PetsResortCupcakeMoldTool : public PetsResortCakeTools {
public:
    /// From this frame of the rising cupcake on, it is drawn over the cup's rim.
    static constexpr int RiseOverRimFrame = 6;

    static void Describe(Type<PetsResortCupcakeMoldTool>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    bool FillWithFlour(int& flourCost) override;

    bool CanBake() const;
    Ref<ActionAreaAttach> CakeArea() const { return cakeArea; }
    void SetBakeCakeState(bool active);
    void SetOriginalSortingOrder();
    void BakeTheCake(Callback<> callBack);

    bool HaveCupCakeMold() const { return haveCupCakeMold; }
    bool HaveCupCake() const { return haveCupCake; }
    bool IsFoodInCup() const { return isFoodInCup; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnCakeAreaInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnCakeAreaDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnBakeFrame(Ref<StreetSVGAnimator> animator, int frame);
    void OnBakeComplete(Ref<StreetSVGAnimator> animator);

    Ref<VectorSprite> noBakeCakeSVG;
    Ref<ActionAreaAttach> cakeArea;
    Ref<StreetSVGAnimator> bakeAnimation;
    Ref<VectorSprite> bakeCupCakeSVG;
    int originalSortingOrder = 0;
    bool haveCupCakeMold = false;
    bool haveCupCake = false;
    bool isFoodInCup = false;
    Callback<> bakeDone;
};
