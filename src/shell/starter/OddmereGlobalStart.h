#pragma once

#include "engine/objects/Component.h"

/// Begins the app's start flow.
class OddmereGlobalStart : public Component {
public:
    static void Describe(Type<OddmereGlobalStart>& type);

    void OnCreated() override;
};
