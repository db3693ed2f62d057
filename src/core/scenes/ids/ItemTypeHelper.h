#pragma once

#include "core/scenes/ids/Games.h"

#include <optional>
#include <string_view>

/// Splits and names location ids and item ids. A part that has no name gives the empty text.
class ItemTypeHelper {
public:
    static constexpr int GetGameId(int id) { return id / IdsPerGame * IdsPerGame; }
    static constexpr Games GetGame(int id) { return Games(GetGameId(id)); }
    static constexpr int GetSceneId(int id) { return id % IdsPerGame / IdsPerScene * IdsPerScene; }
    static constexpr int GetItemId(int id) { return id % IdsPerScene; }

    /// The scene enumeration of the id's game, or null.
    static const EnumInfo* GetSceneType(int id);
    /// The item enumeration of the id's location, or null.
    static const EnumInfo* GetItemType(int id);
    /// Those of every location, with its id.
    static std::vector<std::pair<int, const EnumInfo*>> GetItemTypes();
    /// "file:line" in the source where a new location's row goes into the table of its kinds.
    static std::string ItemTypesTablePlace();

    /// The digits of a game that has no name.
    static std::string GetGameName(int id) { return EnumName(GetGame(id)); }
    static std::string GetSceneName(int id);
    static std::string GetItemName(int id);
    /// The id that a template's name stands for (`House1/TeaPot`, `Shared/ItemFood`); empty for a name that is no
    /// item's.
    static std::optional<int> FindItemId(std::string_view templateName);

    /// Every item id of Street, Mall or Holiday; none for another game.
    static std::vector<int> GetItemIDByGame(int game);
};
