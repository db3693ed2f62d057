#pragma once

#include "core/saving/records/ItemRecords.h"

// Records of the Pets area. Every app knows them, since all four read and write one file.

/// Reserved for the Pets app as a whole; nothing writes it.
struct OddmerePetsSaveData : SaveData {
    static void Describe(Type<OddmerePetsSaveData>& type);
};
