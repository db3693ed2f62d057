#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

class ActionAreaAttach;
class EffectController;
class ItemDraggable;
class QZTapChecker;
class VectorSprite;

/// A shop's till. It adds a random price for each item that is scanned, and coins shut into its drawer pay the lot.
class OddmereCashRegister : public Component, public IInitializeable {
public:
    /// The digits of the total, right-aligned, with as many of its two decimals as fit.
    class Display {
    public:
        static void Describe(Type<Display>& type);

        void Show(float number);

    private:
        Vec3 GetDotOffset() const;

        /// The pictures of 0 to 9.
        std::vector<Picture> numberAssets;
        /// From left to right.
        std::vector<Ref<VectorSprite>> numberRenders;
        /// Without one, only whole numbers are shown.
        Ref<VectorSprite> dot;
        std::optional<Vec3> dotOffset;
    };

    static void Describe(Type<OddmereCashRegister>& type);

    void Initialize() override;
    void OnFrame() override;

    float CurrentPrice() const { return currentPrice; }
    void ResetPrice();
    void AddPrice(float price);
    void ToggleDrawer(bool open, const Callback<>& callback = {});

private:
    void OnItemHoveringCoinArea();
    void OnItemTriggerCoinArea();
    void OnItemHoveringScanArea();
    void OnItemPositionInScanArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemLeftScanArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnTap();
    void TriggerScanFuncion();
    void Scan();
    void MoveItem(Ref<ItemDraggable> item);
    void CloseDrawer();
    void TryRecycleCoinsInDrawer();

    Display display;
    Ref<ActionAreaAttach> coinArea;
    Ref<ActionAreaAttach> scanArea;
    Ref<QZTapChecker> drawerTapCollider;
    Ref<EffectController> disappearEffect;
    Ref<EffectController> scanEffect;
    Ref<Object> drawer;
    /// Where the belt carries an item that was put on the scanner.
    Ref<Object> itemMoveTarget;
    /// Along the drawer's local y.
    float drawerOpenOffset = 0;

    std::optional<float> closeDrawerCountdown;
    std::optional<float> scanCountdown;
    float currentPrice = 0;
    float drawerClosedY = 0;
    bool drawerOpenned = false;
};
