#pragma once

#include "engine/data/Type.h"

/// What every saved object says about itself. Field and class names are file format.
struct SaveData {
    static void Describe(Type<SaveData>& type);

    /// In the current location, without an id.
    SaveData();
    SaveData(const SaveData&) = default;
    SaveData(SaveData&&) = default;
    SaveData& operator=(const SaveData&) = default;
    SaveData& operator=(SaveData&&) = default;
    virtual ~SaveData() = default;

    /// The part of a record that Extend copies. A record that is extended in its turn declares this again.
    using Extensible = SaveData;

    /// The name of the game that the object belongs to.
    std::string NativeGame() const;
    /// A record that cannot be read is kept as an UnreadableSaveData.
    static std::shared_ptr<SaveData> KeepUnreadable(const Data& original, const std::string& problem);

    std::string UniqueId;
    /// Where the object is now.
    int LocationId;
    /// Where the default data places it.
    int DefaultLocationId;
    /// What the object's class declares `Saved`, with the name of its record.
    DeclaredFields declared;
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};

/// The record as an `R`; throws when it is none, which makes the scene builder skip it.
template <class R> R& RecordAs(const std::shared_ptr<SaveData>& record) {
    R* const cast = dynamic_cast<R*>(record.get());
    if (!cast) Fail("the record {} is no {}", record ? record->UniqueId : "", TypeOf<R>().Name());
    return *cast;
}

/// A new `R` that starts with what the record of the base class says. A saved object's class uses its own form.
template <class R, class Base = typename R::Extensible>
std::shared_ptr<R> Extend(const std::shared_ptr<SaveData>& base) {
    auto record = std::make_shared<R>();
    static_cast<Base&>(*record) = RecordAs<Base>(base);
    return record;
}

/// The prefixes of unique ids. The generated id of an item has none.
class SaveDataHelper {
public:
    static constexpr std::string_view STATIC_PREFIX = "S-";
    static constexpr std::string_view FIXED_ID_PREFIX = "F-";

    static std::string CreateStaticID(std::string_view id) { return std::string(STATIC_PREFIX).append(id); }
    static std::string CreateFixedID(std::string_view id) { return std::string(FIXED_ID_PREFIX).append(id); }
    static std::string CreateNormalID(std::string id);
    static bool IsStaticID(std::string_view id) { return id.starts_with(STATIC_PREFIX); }
    static bool IsFixedID(std::string_view id) { return id.starts_with(FIXED_ID_PREFIX); }
    static bool IsNormalID(std::string_view id) { return !IsStaticID(id) && !IsFixedID(id); }
};
