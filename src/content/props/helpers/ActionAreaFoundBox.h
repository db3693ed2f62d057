#pragma once

#include "core/areas/ActionAreaAttach.h"

/// A store of items that hands a few of them, picked at random, to another area when the scene starts.
class ActionAreaFoundBox : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaFoundBox>& type);

    void Initialize() override;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;

private:
    void OnSceneInitialized();

    Ref<ActionAreaAttach> targetActionArea;
    int spawnCount = 3;
};

/// Retired: a plain holding area draws what came last in front already.
class LastAddInFrontArea : public ActionAreaAttach {
public:
    static void Describe(Type<LastAddInFrontArea>& type);

    void Initialize() override;
};
