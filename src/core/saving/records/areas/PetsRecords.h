#pragma once

#include "core/saving/records/ItemRecords.h"

// Records of the Pets area. Every app knows them, since all four read and write one file.

/// Reserved for the Pets app as a whole; nothing writes it.
struct OddmerePetsSaveData : SaveData {
    static void Describe(Type<OddmerePetsSaveData>& type);
};

/// The syrup on a ball of the enchanted cafe's ice cream.
NAMED_ENUM(SyrupFlavor, Pink, Blue, Green, None = -1);

struct CafeIcecreamBallSaveData : ConsumeableSaveData {
    static void Describe(Type<CafeIcecreamBallSaveData>& type);
    using Extensible = ConsumeableSaveData;

    SyrupFlavor Flavor = SyrupFlavor::None;
    /// Of the topping's slot, as the engine reports it: 0 to 360.
    float SlotAngle = 0;
};
