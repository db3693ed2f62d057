#pragma once

#include "core/scenes/ids/Games.h"
#include "engine/base/OrderedMap.h"
#include "engine/data/KeepingMap.h"
#include "engine/data/Type.h"

/// Who wrote the document last, and the version of each game's data in it.
struct SaveDataSignature {
    static void Describe(Type<SaveDataSignature>& type);

    /// Takes over the other's stamp, and its version of its own game.
    void ApplySignature(const SaveDataSignature& other);
    /// None unless a version above 0 is recorded.
    std::optional<int> TryGetGameDataVersion(Games ofGame) const;

    Games game = Games::Shared;
    std::optional<std::string> modifier;
    std::optional<std::string> timeStamp;
    /// The version of the file's layout.
    int dataVersionNo = 0;
    /// A game that only a newer app knows keeps its entry.
    std::optional<KeepingMap<Games, int>> gameDataVersionDictionary;
    /// How many of the steps that bring an older build's world up to the scenes of today it has had (WorldUpgrade).
    /// None in a file written before there were any.
    std::optional<int> worldUpgrades;
    UnknownMembers unknownMembers;
};
