#pragma once

#include "areas/pets/resort/PetsResortCakeTools.h"

class ClipPlayer;
class Renderer;

/// A mould with one or more places for batter: the big cake mould, and the cookie tray with its three shapes.
class PetsResortCakeMoldTool : public PetsResortCakeTools {
public:
    static void Describe(Type<PetsResortCakeMoldTool>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    bool FillWithFlour(int& flourCost) override;

    bool CanBake() const { return CheckBakeState(); }
    /// Every place shows batter.
    bool CheckBakeState() const;
    const std::vector<Ref<ActionAreaAttach>>& CakeArea() const { return bigCakeArea; }
    void SetBakeCakeState(bool active);
    bool HasCake() const;
    void BakeTheCake(const Callback<>& callBack);
    void FinishBakeAnimation(const Callback<>& callBack);

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnPlaceAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnPlaceDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    std::vector<Ref<Renderer>> noBakeCakeSVG;
    std::vector<Ref<ActionAreaAttach>> bigCakeArea;
    Ref<ClipPlayer> bakeAnimation;
    std::string bakeAnimationName;
    Ref<Renderer> bakeingSVG;
};
