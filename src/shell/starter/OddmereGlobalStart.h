#pragma once

#include "engine/objects/Component.h"

/// Begins the app's start flow.
class OddmereGlobalStart : public Component {
public:
    static constexpr std::string_view SceneName = "OddmereGlobalStart";

    static void Describe(Type<OddmereGlobalStart>& type);
    /// Where a run begins: here, or on Android in one of the scenes that ask for the storage first.
    static std::string_view FirstSceneName();

    void OnCreated() override;
};
