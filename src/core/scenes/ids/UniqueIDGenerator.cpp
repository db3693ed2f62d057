/*
 * Makes text ids, either at random or from a seed. Only GenerateUniqueID consults the set of used
 * ids, which starts with the saved items of the current game and grows with each id given out;
 * GenerateID and DeriveID may repeat themselves.
 */
#include "core/scenes/ids/UniqueIDGenerator.h"

#include "core/saving/SaveDataManager.h"
#include "shell/game/family/OddmereGameName.h"

namespace {

constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int IdLength = 8;

struct State {
    std::unordered_set<std::string> usedIds;
    bool initialized = false;
};

constinit PerRun<State> state;

} // namespace

std::string UniqueIDGenerator::GenerateUniqueID() {
    // Saved ids must be in the set before the first draw, or a new object could get the id of a
    // saved one.
    if (!state->initialized) Initialize(*SaveDataManager::LoadData());
    while (true) {
        std::string id = std::to_string(int(OddmereGameName::GameName())) + GenerateID();
        if (state->usedIds.insert(id).second) return id;
    }
}

std::string UniqueIDGenerator::GenerateID() {
    std::string id;
    for (int i = 0; i < IdLength; ++i) id += Random::Pick(Characters);
    return id;
}

std::string UniqueIDGenerator::DeriveID(std::string_view seed) {
    // FNV-1a, which unlike std::hash is the same in every build.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : seed) hash = (hash ^ byte) * 0x100000001b3;

    std::string id;
    // Writes the hash in base 36, lowest digit first: a hash of 37 would give BBAAAAAA.
    for (int i = 0; i < IdLength; ++i, hash /= Characters.size()) id += Characters[hash % Characters.size()];
    return id;
}

void UniqueIDGenerator::Initialize(const SaveDatabase& database) {
    for (const auto& [id, record] : database.GetGameItemData(int(OddmereGameName::GameName())))
        state->usedIds.insert(id);
    state->initialized = true;
}
