#pragma once

#include "content/items/effects/WrapEffectType.h"
#include "core/saving/records/SaveData.h"
#include "core/scenes/ids/Games.h"

class SaveableObject;

/// A pose in the world.
struct PositionData {
    static void Describe(Type<PositionData>& type);
    static PositionData Of(Ref<Object> object);

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};

/// A pose relative to the object whose area holds the item.
struct LocalPositionData {
    static void Describe(Type<LocalPositionData>& type);
    /// Filled into `spare` where one is given.
    static std::shared_ptr<LocalPositionData> Of(Ref<Object> item, Ref<SaveableObject> parent,
                                                 std::shared_ptr<LocalPositionData> spare = nullptr);

    std::string parentId;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    /// Under the object that the item is parented to.
    Vec3 realLocalPosition{0};
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};

/// How an item is wrapped.
struct EffectSaveData {
    static void Describe(Type<EffectSaveData>& type);

    bool IsWrapped = false;
    WrapEffectType WrapType = WrapEffectType::TakeAwayBox;
    int WrapSVGIndex = 0;
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};

/// The record of every item and character.
struct ItemSaveData : SaveData {
    static void Describe(Type<ItemSaveData>& type);
    using Extensible = ItemSaveData;

    ItemSaveData() = default;
    /// With the identity of `baseData`, in the current location.
    explicit ItemSaveData(const SaveData& baseData) { SetBaseData(baseData); }

    void SetBaseData(const SaveData& baseData);
    /// The name of the game that the item is in now.
    std::string CurrentGame() const;

    int ItemId = 0;
    PositionData Position;
    /// Null when nothing held the item.
    std::shared_ptr<LocalPositionData> LocalPosition;
    ::EffectSaveData EffectSaveData;
    OddmereSeason ItemSeason = OddmereSeason::Normal;
};
