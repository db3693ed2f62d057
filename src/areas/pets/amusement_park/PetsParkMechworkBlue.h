#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class ItemGenerator;
class PetsParkHint;
class QZTapChecker;
struct TapInfo;

/// The blue lift: a tap sinks its board, and it comes back up with something new from its stock.
class PetsParkMechworkBlue : public SaveableObjectStatic {
public:
    static void Describe(Type<PetsParkMechworkBlue>& type);

    void Initialize() override;
    void ToggleHint(bool on);
    void CheckHint();

    bool IsMoving() const { return moving; }

protected:
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void HandleOnTap(TapInfo tap);
    void OnBoardDown();
    void OnBoardUp();

    Ref<ActionAreaAttach> boardArea;
    Ref<QZTapChecker> tapChecker;
    Ref<PetsParkHint> hint;
    Ref<ItemGenerator> generator;
    Ref<Object> board;
    float boardOriginalY = 0;
    bool moving = false;
};
