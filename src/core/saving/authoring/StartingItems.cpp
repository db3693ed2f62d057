#include "core/saving/authoring/StartingItems.h"

#include "content/items/ItemFactory.h"
#include "content/items/wearables/ItemHat.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/saving/records/HierarchyData.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/UniqueIDGenerator.h"
#include "core/scenes/objects/BaseHooks.h"
#include "engine/physics/Collider.h"

namespace {

/// `{food: Apple}` stands for `{item: ItemFood, foodType: Apple}`.
struct Shorthand {
    std::string_view key;
    SharedType kind;
    std::string_view field;
};

constexpr Shorthand Shorthands[] = {
    {"animal", SharedType::Animal, "animalType"},      {"food", SharedType::ItemFood, "foodType"},
    {"clothes", SharedType::ItemCloth, "costumeType"}, {"hat", SharedType::ItemHat, "hatType"},
    {"glasses", SharedType::ItemGlasses, "glassType"}, {"book", SharedType::ItemBook, "bookType"},
    {"flower", SharedType::ItemFlower, "flowerType"},
};

/// Every other key of an entry is a field of the item's record.
constexpr std::string_view PlacingKeys[] = {"item", "on", "at", "x", "y", "count", "step", "holds", "wrap"};

/// One entry, taken apart.
struct Kind {
    int itemId = 0;
    /// What its ids are made from.
    std::string name;
    /// A character has a template of its own, with its clothes and, for a monster, its secret.
    Template character;
    Data fields = Data::Map();
};

int ItemIdNamed(const Data& name) {
    const std::string text = name.AsText();
    for (const std::string& folder :
         {LocationTypeHelper::GetCurrentSceneName() + "/", std::string("Shared/"), std::string()})
        if (const std::optional<int> id = ItemFactory::GetItemId(folder + text)) return *id;
    name.Reject(fmt::format("'{}' is no kind of item", text));
}

Kind KindOf(const Data& entry) {
    Kind kind;
    kind.fields.SetOrigin(entry.GetOrigin());
    for (const Data& member : entry) {
        const auto shorthand = std::ranges::find(Shorthands, member.Key(), &Shorthand::key);
        if (shorthand != std::end(Shorthands)) {
            kind.itemId = int(shorthand->kind);
            kind.name = member.AsText();
            kind.fields.Set(shorthand->field, member);
            if (shorthand->kind == SharedType::Animal) kind.character = Template::Find(kind.name);
        } else if (!Contains(PlacingKeys, member.Key())) {
            kind.fields.Set(member.Key(), member);
        }
    }
    if (entry.Has("item")) kind.itemId = ItemIdNamed(entry["item"]);
    if (kind.itemId == 0) entry.Reject("the entry names no item");
    if (entry.Has("wrap"))
        kind.fields.Set("EffectSaveData", Data::Map({{"IsWrapped", true}, {"WrapType", entry["wrap"]}}));
    return kind;
}

/// Puts the entries of one list in their places.
class Placer {
public:
    explicit Placer(std::string listName) : listName(std::move(listName)) {}

    void Place(const Data& entry, Ref<SaveableObject> holder) {
        Guard(holder, [&] {
            const Kind kind = KindOf(entry);
            const Ref<Object> target = TargetOf(entry, holder);
            const Vec2 step = entry.Has("step") ? DecodeStrictly<Vec2>(entry["step"]) *
                                                      (entry["step"].IsNumber() ? Vec2(1, 0) : Vec2(1))
                                                : Vec2(0);
            for (int i = 0; i < entry["count"].IntOr(1); ++i) {
                const Ref<ItemDraggable> item = Make(kind, entry);
                Put(item, target, entry, step * float(i));
                for (const Data& held : ListOf(entry["holds"])) Place(held, item);
            }
        });
    }

    static Data ListOf(const Data& entries) { return entries.IsMap() ? Data::List({entries}) : entries; }

private:
    static Ref<Object> TargetOf(const Data& entry, Ref<SaveableObject> holder) {
        ReadContext context;
        context.isStrict = true;
        context.self = holder->Self().Get();
        Ref<Object> target = holder->Self();
        if (entry.Has("on")) Codec<Ref<Object>>::Read(target, entry["on"], context);
        return target;
    }

    /// An id follows from the list, the kind and how many of that kind came before, so other entries may come and go.
    std::string NextId(const Kind& kind) {
        const std::string seed = fmt::format("{}/{}/{}", listName, kind.itemId, kind.name);
        const int game = ItemTypeHelper::GetGameId(LocationTypeHelper::GetCurrentLocationId());
        return fmt::format("{}{}", game, UniqueIDGenerator::DeriveID(fmt::format("{}#{}", ++counts[seed], seed)));
    }

    Ref<ItemDraggable> Make(const Kind& kind, const Data& entry) {
        // A new one, since what the pool has used before might pass some of its state on.
        const Ref<ItemDraggable> item =
            kind.character ? kind.character.Instantiate<ItemDraggable>() : ItemFactory::InstantiateItem(kind.itemId);
        if (!item)
            entry.Reject(fmt::format("item {} ({}/{}) has no template", kind.itemId,
                                     ItemTypeHelper::GetSceneName(kind.itemId),
                                     ItemTypeHelper::GetItemName(kind.itemId)));
        const auto identity = std::make_shared<SaveData>();
        identity->UniqueId = NextId(kind);
        item->SetOwnRecord(identity);
        item->Self()->SetActive(true);
        InitializeChecked(*item);
        item->ToggleObjectChecked(ObjectState::Active, true);

        const std::shared_ptr<SaveData> record = item->GetSaveDataChecked();
        const TypeInfo* const recordType = TypeInfo::Find(typeid(*record));
        // What the record type does not know may be a field that the item's class declares for its record.
        Data ownFields = Data::Map();
        for (const Data& field : kind.fields) {
            if (recordType->HasField(field.Key()))
                ownFields.Append(field.Key(), field);
            else if (Data* declared = record->declared.values.Find(field.Key()))
                *declared = field;
            else
                field.Reject(fmt::format("{} has no field '{}'", recordType->Name(), field.Key()));
        }
        ReadContext context;
        context.isStrict = true;
        recordType->Read(dynamic_cast<void*>(record.get()), ownFields, context);
        item->ApplySaveDataChecked(record);
        if (const std::string missing = item->MissingLook(); !missing.empty()) entry.Reject(missing);
        return item;
    }

    static bool IsPlaced(const Data& entry) { return entry.Has("at") || entry.Has("x") || entry.Has("y"); }

    /// What is put on a floor by its place lies within the location's span, and not up on the wall.
    static void CheckOnFloor(const ActionAreaAttach& floor, Ref<ItemDraggable> item, Vec2 point, const Data& entry) {
        const Ref<Collider> ground = floor.AreaCollider();
        if (!ground) return;
        const Rect bounds = ground->Bounds();
        const bool isOnWall = point.y > bounds.max.y + 0.01f;
        if (!isOnWall && point.x >= bounds.min.x - 0.01f && point.x <= bounds.max.x + 0.01f) return;
        entry.Reject(fmt::format("{} is put at [{:g}, {:g}], {} ({} takes x from {:g} to {:g} and y up to {:g})",
                                 item->Self()->Name(), point.x, point.y,
                                 isOnWall ? "up on the wall" : "beyond the location's span", floor.Self()->Name(),
                                 bounds.min.x, bounds.max.x, bounds.max.y));
    }

    /// `target` is a holding area, or an object whose first holding area that takes the item gets it.
    static void Put(Ref<ItemDraggable> item, Ref<Object> target, const Data& entry, Vec2 shift) {
        const Ref<SaveableObject> owner = target->Get<SaveableObject>();
        auto areas = owner ? owner->GetSaveableAreas() : target->GetAllInChildren<ActionAreaAttach>(Inactive::Include);
        // Hats and glasses are worn rather than held.
        std::ranges::stable_partition(areas, [&](Ref<ActionAreaAttach> area) {
            return (item.Is<ItemHat>() && area.Is<ActionAreaHat>()) || area.Is<ActionAreaGlasses>();
        });
        for (const Ref<ActionAreaAttach>& area : areas) {
            // In play a swap area makes room; placed by force, two things would share it.
            if ((area.Is<ActionAreaSwap>() && !area->IsEmpty()) || !area->CanItemTriggerArea(item, true)) continue;
            const Vec2 middle =
                area->AreaCollider() ? area->AreaCollider()->Bounds().Center() : Vec2(area->Self()->Position());
            Vec2 local = entry.Has("at") ? DecodeStrictly<Vec2>(entry["at"]) : target->WorldToLocal(middle);
            if (entry.Has("x")) local.x = entry["x"].AsFloat();
            if (entry.Has("y")) local.y = entry["y"].AsFloat();
            if (area->IsFloorArea() && IsPlaced(entry))
                CheckOnFloor(*area, item, target->LocalToWorld(local + shift), entry);
            if (area->ForceTriggerAction(item, target->LocalToWorld(local + shift)) && item->Holder()) return;
        }
        entry.Reject(fmt::format("{} has no holding area that takes {}", target->Name(), item->Self()->Name()));
    }

    std::string listName;
    std::map<std::string, int> counts;
};

} // namespace

void StartingItems::Describe(Type<StartingItems>& type) {
    type.Base<Component>().Optional("start", &StartingItems::start);
}

void StartingItems::Place(Ref<SaveableObject> holder, const std::function<bool(const Data&)>& isWanted) const {
    Placer placer(holder->HierarchyId());
    for (const Data& entry : Placer::ListOf(start))
        if (!isWanted || isWanted(entry)) placer.Place(entry, holder);
}
