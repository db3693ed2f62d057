#pragma once

#include "core/areas/ActionAreaAttach.h"

class EffectController;
class Renderer;

/// A sparkling pool of the cafe: it glitters while it holds something, and washes the mud off whoever is put in it.
class PetsCafeMagicPool : public ActionAreaAttach {
public:
    static void Describe(Type<PetsCafeMagicPool>& type);

    bool HasItems() const { return !IsEmpty(); }

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void ToggleEffect(bool on);
    void CheckEffect() { ToggleEffect(HasItems()); }

    std::vector<Ref<EffectController>> effects;
    std::vector<Ref<Renderer>> svgs;
};
