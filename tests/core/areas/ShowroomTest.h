#pragma once

#include "content/characters/Animal.h"
#include "support/Fixtures.h"
#include "support/LocationTest.h"

#include <fstream>

/// Plays in fixtures/showroom.yaml, which stands in for House2.
class ShowroomTest : public LocationTest {
protected:
    static std::string Showroom() {
        std::ifstream file(FixtureFile("showroom.yaml"));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void SetUp() override { EnterInline(Showroom()); }

    static Vec2 PlaceOf(Ref<ItemDraggable> item) { return item->Self()->Position(); }
    static Ref<Object> PartOf(Ref<ItemDraggable> item, std::string_view name) {
        for (const auto& area : item->OwnedAreas())
            if (area->Self()->Name() == name) return area->Self();
        Fail("{} has no {}", item->Self()->Name(), name);
    }
    /// An item of a kind that no catalogue has, on the floor.
    Ref<ItemDraggable> Put(std::string_view yaml, Vec2 at) {
        const auto item = Make(yaml)->Get<ItemDraggable>();
        item->Initialize();
        Manager()->FloorArea()->ForceTriggerAction(item, at);
        return item;
    }
    /// How many of the location's items and orphans in the save file are this one.
    int TimesSaved(const std::string& id) const {
        const std::string text = SavedText(), key = fmt::format("\"{}\"", id);
        int count = 0;
        for (size_t at = text.find("\"UniqueId\""); at != text.npos; at = text.find("\"UniqueId\"", at + 1))
            count += text.substr(at, key.size() + 13).find(key) != text.npos;
        return count;
    }
};
