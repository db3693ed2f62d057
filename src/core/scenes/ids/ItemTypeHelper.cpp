/*
 * Names ids and finds the ids of names, using one table that pairs each location id with its item
 * enumeration. Lookups by id strip the item number and scan the table; lookups by name let
 * LocationTypeHelper find the location first, which in turn asks this class for scenes and items.
 * The shared kinds have no row: their names are found through GetSceneType, because they sit in
 * the scene digits of the id.
 */
#include "core/scenes/ids/ItemTypeHelper.h"

#include "core/scenes/ids/HolidayItems.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/MallItems.h"
#include "core/scenes/ids/PetsItems.h"
#include "core/scenes/ids/StreetItems.h"
#include "engine/assets/Assets.h"

#include <source_location>

namespace {

// Holds a reference, so the description has to live as long as the static table.
struct LocationItems {
    int locationId;
    const EnumInfo& items;
};

// The type of `scene` picks the LocationIdOf overload and with it the game: HolidayScenes::Spa
// gives 30200. The ItemEnum value merely selects the description.
template <class ItemEnum> LocationItems Row(auto scene) {
    return {LocationIdOf(scene), DescribeEnum(ItemEnum{})};
}

/// In the order in which GetItemIDByGame lists them.
std::span<const LocationItems> ItemEnumerations() {
    // Built on the first call and kept, so the returned span stays valid.
    static const LocationItems rows[] = {
        Row<House1Items>(StreetScenes::House1),
        Row<House2Items>(StreetScenes::House2),
        Row<RestaurantItems>(StreetScenes::Restaurant),
        Row<SupermarketItems>(StreetScenes::Supermarket),
        Row<PostofficeItems>(StreetScenes::Postoffice),
        Row<ParkItems>(StreetScenes::Park),
        Row<Street1Items>(StreetScenes::Street1),
        Row<PoliceStationItems>(StreetScenes::PoliceStation),
        Row<SchoolItems>(StreetScenes::School),
        Row<ChineseNewYearItems>(StreetScenes::ChineseNewYear),
        Row<MallShoppingMallItems>(MallScenes::ShoppingMall),
        Row<MallClothesStoreItems>(MallScenes::ClothesStore),
        Row<MallHairSalonItems>(MallScenes::HairSalon),
        Row<MallToyStoreItems>(MallScenes::ToyStore),
        Row<MallPetStoreItems>(MallScenes::PetStore),
        Row<MallCinemaItems>(MallScenes::Cinema),
        Row<MallArcadeItems>(MallScenes::Arcade),
        Row<MallPlayGroundItems>(MallScenes::PlayGround),
        Row<HolidayShipItems>(HolidayScenes::Ship),
        Row<HolidaySpaItems>(HolidayScenes::Spa),
        Row<HolidaySwimmingPoolItems>(HolidayScenes::SwimmingPool),
        Row<HolidayForestItems>(HolidayScenes::Forest),
        Row<HolidayBeachItems>(HolidayScenes::Beach),
        Row<HolidayDeepSeaItems>(HolidayScenes::DeepSea),
        Row<HolidayMountainItems>(HolidayScenes::Mountain),
        Row<HolidayDesertItems>(HolidayScenes::Desert),
        Row<HolidayAtlantisItems>(HolidayScenes::Atlantis),
        Row<PetsAmusementParkItems>(PetsScenes::AmusementPark),
        Row<PetsEnchantedCafeItems>(PetsScenes::EnchantedCafe),
        Row<PetsFairytaleRideItems>(PetsScenes::FairytaleRide),
        Row<PetsFirstAidCenterItems>(PetsScenes::FirstAidCenter),
        Row<PetsPetResortItems>(PetsScenes::PetResort),
        // A new location's row goes here.
    };
    return rows;
}

/// Where the table above ends.
constexpr std::source_location TableEnd = std::source_location::current();

// Takes null for an id without an enumeration, which lets GetSceneName and GetItemName pass their
// lookups straight in.
std::string NameIn(const EnumInfo* names, int value) {
    const EnumInfo::Entry* entry = names ? names->Find(value) : nullptr;
    return entry ? entry->name : std::string();
}

} // namespace

// The id is rounded down to its game first, so item ids work too: 30845 is read as Holiday. An id
// outside the five games gives null.
const EnumInfo* ItemTypeHelper::GetSceneType(int id) {
    switch (GetGame(id)) {
    case Games::Shared: return &DescribeEnum(SharedType{});
    case Games::Street: return &DescribeEnum(StreetScenes{});
    case Games::Mall: return &DescribeEnum(MallScenes{});
    case Games::Holiday: return &DescribeEnum(HolidayScenes{});
    case Games::Pets: return &DescribeEnum(PetsScenes{});
    }
    return nullptr;
}

// 30845 loses its 45 and matches the row of 30800. A scene without a row, such as Dummy, gives
// null.
const EnumInfo* ItemTypeHelper::GetItemType(int id) {
    for (const LocationItems& row : ItemEnumerations())
        if (row.locationId == id - GetItemId(id)) return &row.items;
    return nullptr;
}

std::vector<std::pair<int, const EnumInfo*>> ItemTypeHelper::GetItemTypes() {
    std::vector<std::pair<int, const EnumInfo*>> types;
    for (const LocationItems& row : ItemEnumerations()) types.emplace_back(row.locationId, &row.items);
    return types;
}

std::string ItemTypeHelper::ItemTypesTablePlace() {
    // The compiler may record a longer path; what comes before the last "src/" is cut off.
    std::string_view file = TableEnd.file_name();
    if (const size_t sources = file.rfind("src/"); sources != file.npos) file.remove_prefix(sources);
    // In the sources beside the assets, when they are there; the line is that of the note at the end of the table.
    const std::string sources = Assets::SourceFolder();
    // `file` brings its own "src", so the last three characters of the source folder are dropped.
    // The 6 is the distance in lines from the note in the table to TableEnd: adding or removing a
    // line between them, even a comment, means changing it.
    return fmt::format("{}{}:{}", sources.empty() ? "" : sources.substr(0, sources.size() - 3), file,
                       TableEnd.line() - 6);
}

std::string ItemTypeHelper::GetSceneName(int id) {
    return NameIn(GetSceneType(id), GetSceneId(id));
}

// A bare location id has item number 0, so 30800 gives the empty text, while 20200 gives "Empty",
// a kind whose value is 0.
std::string ItemTypeHelper::GetItemName(int id) {
    return NameIn(GetItemType(id), GetItemId(id));
}

// "SwimmingPool/ShakeCup_02" gives 30300 + 2 = 30302. A shared value is already a whole id, so
// "Shared/ItemFood" gives 300 with nothing added. A name without exactly two parts gives none.
std::optional<int> ItemTypeHelper::FindItemId(std::string_view templateName) {
    const auto names = Split(templateName, '/');
    if (names.size() != 2) return std::nullopt;
    if (names[0] == "Shared") return DescribeEnum(SharedType{}).Parse(names[1]);
    const auto location = LocationTypeHelper::FindLocationId(names[0]);
    const EnumInfo* items = location ? GetItemType(*location) : nullptr;
    const auto number = items ? items->Parse(names[1]) : std::nullopt;
    return number ? std::optional(*location + *number) : std::nullopt;
}

// `game` is the full game id, such as 20000, not an index. Pets returns early although the table
// has rows for it.
std::vector<int> ItemTypeHelper::GetItemIDByGame(int game) {
    std::vector<int> ids;
    if (Games(game) == Games::Pets) return ids;
    for (const LocationItems& row : ItemEnumerations())
        if (GetGameId(row.locationId) == game)
            for (const EnumInfo::Entry& item : row.items.Entries()) ids.push_back(row.locationId + item.value);
    return ids;
}
