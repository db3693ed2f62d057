#pragma once

#include "core/areas/ActionAreaAttachHover.h"

/// What a poop bag notices over a poop; its object is named "PoopBagHover".
class PetResortPoopBagHoverArea : public ActionAreaAttachHover {
public:
    static void Describe(Type<PetResortPoopBagHoverArea>& type);
};
