#pragma once

#include "core/items/ItemSoundManager.h"
#include "support/LocationTest.h"

/// A room with a table, and items made straight from kits.
class ItemTest : public LocationTest {
protected:
    static constexpr float FloorY = -9;

    /// `start` is the location's start list, without its brackets.
    void EnterRoom(const std::string& start = {}, const std::string& props = {}) {
        EnterInline(fmt::format(R"(
from: location
props: {{Table: {{from: table, picture: house-kitchen#table, at: [-12, -9], top: 3.5, width: 8}}, {}}}
start: [{}])",
                                props, start));
    }

    /// Makes an item and stands it on whatever is at that point.
    template <class T = ItemDraggable> Ref<T> Spawn(const std::string& yaml, Vec2 at) {
        const auto item = Make(yaml)->Get<T>();
        item->Initialize();
        item->Self()->SetPosition(at);
        item->TryToAttach({}, at, false);
        return item;
    }

    static bool IsSounding(std::string_view name) { return ItemSoundManager::Instance()->IsSoundPlaying(name); }
};
