#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;

/// The tree of poop bags: whenever its hook is emptied, the next bag of its hidden store hangs there shortly after.
class PetResortPoopBagTree : public SaveableObjectStatic {
public:
    static constexpr float RefillSeconds = 0.5f;

    static void Describe(Type<PetResortPoopBagTree>& type);

    void Initialize() override;

    void PutNewPoopBagOnTree();

private:
    void OnSceneInitialized();
    void OnBagTaken(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<ActionAreaAttach> poopBagPool;
    Ref<ActionAreaAttach> poopBagArea;
};
