#pragma once

#include "core/areas/ActionAreaAttach.h"

class PopCornMachine;

/// The popcorn machine's glass container: taking a piece out of it lets the heap inside grow back a step.
class PopCornArea : public ActionAreaAttach {
public:
    static void Describe(Type<PopCornArea>& type);
    PopCornArea() { allowWrappedItem = false; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    Ref<PopCornMachine> machine;
};
