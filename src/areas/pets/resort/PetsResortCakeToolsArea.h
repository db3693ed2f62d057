#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The place where the kitchen's cups and moulds wait, recognised by its class.
class PetsResortCakeToolsArea : public ActionAreaAttach {
public:
    static void Describe(Type<PetsResortCakeToolsArea>& type);
};
