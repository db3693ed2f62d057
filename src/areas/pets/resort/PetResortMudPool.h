#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;

/// The mud pool: whoever lands in it comes out muddy.
class PetResortMudPool : public SaveableObjectStatic {
public:
    static void Describe(Type<PetResortMudPool>& type);

    void Initialize() override;

private:
    void OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<ActionAreaAttach> poolArea;
};
