/*
 * Merges the stamps of two documents, and looks up the data version recorded for a game.
 */
#include "core/saving/SaveDataSignature.h"

void SaveDataSignature::Describe(Type<SaveDataSignature>& type) {
    type.Tolerant("game", &SaveDataSignature::game)
        .Tolerant("modifier", &SaveDataSignature::modifier)
        .Tolerant("timeStamp", &SaveDataSignature::timeStamp)
        .Tolerant("dataVersionNo", &SaveDataSignature::dataVersionNo)
        .Tolerant("gameDataVersionDictionary", &SaveDataSignature::gameDataVersionDictionary)
        .Tolerant("worldUpgrades", &SaveDataSignature::worldUpgrades)
        .KeepsUnknownMembers(&SaveDataSignature::unknownMembers);
}

// The stamp is replaced outright, but the count of world upgrades never falls: 5 here and 3 there
// stay 5.
void SaveDataSignature::ApplySignature(const SaveDataSignature& other) {
    game = other.game;
    modifier = other.modifier;
    timeStamp = other.timeStamp;
    dataVersionNo = other.dataVersionNo;
    // The world had its steps as it was read, and the other's are those of this build or a newer one.
    if (other.worldUpgrades) worldUpgrades = std::max(worldUpgrades.value_or(0), *other.worldUpgrades);
    // Without a dictionary here the other's is taken whole. Otherwise only the entry of the
    // other's own game changes, and only if its version is above 0, so the versions of the
    // remaining games stand.
    if (!gameDataVersionDictionary)
        gameDataVersionDictionary = other.gameDataVersionDictionary;
    else if (const auto version = other.TryGetGameDataVersion(other.game))
        (*gameDataVersionDictionary)[other.game] = *version;
}

std::optional<int> SaveDataSignature::TryGetGameDataVersion(Games ofGame) const {
    const int* version = gameDataVersionDictionary ? gameDataVersionDictionary->Find(ofGame) : nullptr;
    // A recorded 0 counts the same as no entry.
    return version && *version > 0 ? std::optional(*version) : std::nullopt;
}
