#pragma once

#include "engine/objects/Object.h"

class ItemBlot;

/// Keeps the ten blots that a scene can show at once.
class ItemBlotPoolManager {
public:
    static ItemBlotPoolManager& Instance();

    /// Flings a blot from one point to the surface near the other. Empty when all are in use.
    Ref<ItemBlot> CreateBlot(Vec2 appearPosition, Vec2 targetPosition, Color color);
    void ReturnBlot(Ref<ItemBlot> blot);

private:
    Ref<ItemBlot> TakeFreeBlot();

    Ref<Object> blotParent;
    std::vector<Ref<ItemBlot>> blotList;
    std::vector<Ref<ItemBlot>> allBlots;
};
