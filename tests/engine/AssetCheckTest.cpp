// `oddmere-assets check`, run on a copy of the packaged data into which mistakes are made on purpose.

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// One mistake: `before` becomes `after` in the file, or with an empty `before` the folder is renamed `after`. The
/// check must name it once, at `line` of `at` (the file itself, and the line where `after` stands, when left out; or
/// the line where `lineOf` begins). Paths are in the assets, or in the sources when they begin with "src/".
struct Mistake {
    std::string_view file;
    std::string_view before, after;
    std::string_view says;
    std::string_view at = {};
    int line = 0;
    std::string_view lineOf = {};
};

const Mistake Mistakes[] = {
    // A template of a location's items that its enumeration lacks.
    {"areas/street/House1/items.yaml", "\nKey:", "\nKite: {from: thing}\nKey:", "'Kite' is no kind of House1"},
    // A kind whose template is gone.
    {"areas/street/Restaurant/items.yaml",
     "\nPottedPlant:",
     "\nPotPlant:",
     "the kind 'PottedPlant' of RestaurantItems",
     {},
     1},
    {"areas/street/street-kits.yaml", "PlaySound(General_Toy_Squeak)", "PlaySound(General_Toy_Squeek)",
     "there is no sound 'General_Toy_Squeek'"},
    {"areas/street/Supermarket/scene.yaml", "Needle.Play(Weigh)", "Needle.Play(Wiegh)", "there is no clip 'Wiegh'"},
    {"areas/pets/EnchantedCafe", "", "EnchantedCaffe", "'EnchantedCaffe' is no location",
     "areas/pets/EnchantedCaffe/scene.yaml", 1},
    {"areas/street/House1/scene.yaml", "{item: Ball3, at: [-3.4, -11]}", "{item: Ball3, at: [-300, -11]}",
     "beyond the location's span"},
    {"areas/street/House1/scene.yaml", "{item: Ball4, at: [1.6, -11.2]}", "{item: Ball4, at: [1.6, 2]}",
     "up on the wall"},
    // Made into three templates, and named once.
    {"areas/street/Supermarket/items.yaml", "Milk: {from: jug,", "Milk: {from: jug, colour: red,",
     "'colour' is no parameter of Supermarket/Milk"},
    // A file that cannot be read, named once for all its templates: where the reader finds the bracket unclosed.
    {"areas/street/Restaurant/props.yaml", "\n", "\nbroken: [1, 2\n", "end of sequence", {}, 3},
    // A door into a location of another app, which this one would load and save under an id that no app knows.
    {"areas/street/PoliceStation/scene.yaml", "Door: {from: door, to: Street1,", "Door: {from: door, to: Cinema,",
     "Cinema is a location of Mall; a door leads only to a location of Street"},
    // A sound that the code names in a plain text.
    {"src/areas/holiday/desert/HolidayDesertPotteryPot.cpp", "PlaySound(\"Desert_Pot_Splash\")",
     "PlaySound(\"Desert_Pot_Splsh\")", "PlaySound names the sound 'Desert_Pot_Splsh', which does not exist"},
    // A burst of particles that only a tap plays.
    {"areas/holiday/Spa/items.yaml", "{from: fx-steam, colors: [[lilac, 0.8]", "{from: fx-steam, colors: [[lilak, 0.8]",
     "unknown colour 'lilak'"},
    {"areas/street/Restaurant/items.yaml", "Chair: {from: loose-chair,", "Chair: {from: loose-chair, scale: 2,",
     "'scale' on the item template Chair is ignored"},
    // Two doors each way between two places, where arrivals through either come out of the first.
    {"areas/mall/ShoppingMall/scene.yaml",
     "\n  ArcadeDoor: {from: mall-sliding-door, to: Arcade, leaf: mall-hall#door-see, at: [-46, -5]}",
     "\n  ArcadeDoor: {from: mall-sliding-door, to: Arcade, leaf: mall-hall#door-see, at: [-46, -5]}"
     "\n  SecondArcadeDoor: {from: mall-sliding-door, to: Arcade, leaf: mall-hall#door-see, at: [-40, -5]}",
     "ArcadeDoor and SecondArcadeDoor lead to the same place, which has two doors back",
     {},
     0,
     "  SecondArcadeDoor:"},
    {"areas/mall/Arcade/scene.yaml",
     "\n  Door: {from: sliding-door, to: ShoppingMall,",
     "\n  BackDoor: {from: sliding-door, to: ShoppingMall, leaf: arcade-room#door, at: [20, -5]}"
     "\n  Door: {from: sliding-door, to: ShoppingMall,",
     "BackDoor and Door lead to the same place, which has two doors back",
     {},
     0,
     "  Door: {from: sliding-door"},
    // One prop id given to two props.
    {"areas/street/Park/scene.yaml",
     "  Bench: {from: sofa, picture: street1-props#bench, at: [-35, -6.2], top: 1.7, "
     "spread: 1.8}\n  Bin: {from: litter-bin,",
     "  Bench: {from: sofa, id: S-PARKBENCH, picture: street1-props#bench, at: [-35, -6.2], top: 1.7, "
     "spread: 1.8}\n  Bin: {from: litter-bin, id: S-PARKBENCH,",
     "the id S-PARKBENCH of Bin is not unique",
     {},
     0,
     "  Bin:"},
    // A location that shows nothing, named at its own file rather than at the kit whose camera it lost.
    {"areas/mall/PlayGround/scene.yaml",
     "\nprops:\n",
     "\nchildren: {CameraController: {children: {MainCamera: remove}}}\nprops:\n",
     "the location PlayGround has no camera",
     {},
     1},
    // A location that its game names, without its row of kinds or its place on the map.
    {"areas/street/ChineseNewYear", "", "Dummy",
     "Street names the location 'Dummy', but the table of kinds has no row for it",
     "src/core/scenes/ids/ItemTypeHelper.cpp", 0, "// A new location's row goes here."},
    {"shell/SharedStreet/scene.yaml",
     "      Cinema: {from: hub-place, at: [-10.6, -8], front: 10}\n",
     "",
     "Cinema has no place on the map",
     {},
     0,
     "  Mall:"},
    // A sound in a text field: the trolley would roll in silence.
    {"areas/street/Supermarket/items.yaml", "soundName: Trolley}", "soundName: Troley}", "there is no sound 'Troley'"},
    // Values that pick a picture beyond those that exist: a red cap for the crown, the first sweet for the eighth.
    {"areas/mall/Arcade/scene.yaml", "{hat: 5, on: PrizeShelf/Top", "{hat: 120, on: PrizeShelf/Top",
     "there is no hat 120; the hats are numbered from 0 to"},
    {"areas/mall/Arcade/scene.yaml", "{food: Candy, foodSVGIndex: 2, on: SweetShelf",
     "{food: Candy, foodSVGIndex: 7, on: SweetShelf", "Candy has no picture 7"},
    // Meant to mirror, and upside down under the lawn.
    {"areas/street/Park/scene.yaml", "Drake: {from: duck, at: [2.6, 0.5], scale: [-1, 1]}",
     "Drake: {from: duck, at: [2.6, 0.5], scale: [1, -1]}", "a negative scale on y turns Drake upside down"},
    {"areas/street/Street1/scene.yaml", "ShopBird: {from: bird, at: [29, 6.4], scale: [-1, 1]}",
     "ShopBird: {from: bird, at: [29, 6.4], scale: -1}", "a negative scale on y turns ShopBird upside down"},
    // A kite that hovers where it is put.
    {"areas/street/Park/park-items.svg",
     "<g id=\"Kite\"><g transform=\"scale(1.3)\">",
     "<g id=\"Kite\"><g transform=\"translate(0 -200) scale(1.3)\">",
     "units above its origin, so the item would hover",
     {},
     0,
     "<g id=\"Kite\""},
    // A flip-book with a frame renamed, which would freeze on its first.
    {"areas/street/Street1/street1-props.svg",
     "<g id=\"hydrant-spray-2\">",
     "<g id=\"hydrant-spry-2\">",
     "the flip-book 'hydrant-spray' has no frame 2",
     {},
     0,
     "<g id=\"hydrant-spray-3\">"},
    // A poster that the day and night would hide all day.
    {"areas/street/House1/scene.yaml",
     "\n  FrontDoor:",
     "\n  MovieNight: {picture: cinema-room#poster-dino, at: [-4, 5.6], order: 2}\n  FrontDoor:",
     "MovieNight ends in Night, so the day and night takes it for night artwork",
     {},
     0,
     "  MovieNight:"},
    // A blanket that catches nothing, and a seat off which the sitter bounces.
    {"areas/street/Park/scene.yaml", "Top: {from: zone, rect: [-5.6, 0, 5.6, 1.4]}", "Top: {ActionAreaAttach: {}}",
     "the drop area Top has no collider"},
    {"areas/holiday/Forest/scene.yaml",
     "seat: [0, 0.85], children: {Night:",
     "seat: [0, 0.85], children: {Seat: {acceptedItemSizes: [ItemSmall]}, Night:",
     "Seat seats characters (Sit), but its acceptedItemSizes leave out Animal",
     {},
     0,
     "  Log: {from: chair"},
    // A gate to a place without a door back, and a second door whose place has one door back.
    {"areas/street/Park/scene.yaml",
     "\n  GateLamp:",
     "\n  PostGate: {from: door, to: Postoffice, leaf: street1-houses#door-park-1, at: [40, -5]}\n  GateLamp:",
     "PostGate leads to Postoffice, which has no door back",
     {},
     0,
     "  PostGate:"},
    {"areas/street/House1/scene.yaml",
     "\n  FrontDoor:",
     "\n  BackDoor: {from: door, to: Street1, leaf: house-rooms#door-1, at: [30, -5]}\n  FrontDoor:",
     "BackDoor and FrontDoor lead to the same place, which has one door back",
     {},
     0,
     "  FrontDoor: {from: door"},
};

/// Where a path of the table is.
fs::path In(const fs::path& root, std::string_view path) {
    return path.starts_with("src/") ? root / path : root / "assets" / path;
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

/// The number of the line at which `text` first begins, after its leading line breaks.
int LineOf(const std::string& content, std::string_view text) {
    const size_t start =
        content.find(text) + (text.find_first_not_of('\n') == text.npos ? 0 : text.find_first_not_of('\n'));
    return 1 + int(std::count(content.begin(), content.begin() + int(start), '\n'));
}

/// A copy of the packaged data and the sources under `root`, in which a file is changed by writing it anew: the
/// files stay where they are, and only those that are changed are copied.
void CopyAssetsAndSources(const fs::path& root) {
    const fs::path assets = fs::canonical(Assets::ProgramFolder() + "/assets");
    for (const fs::path& source : {assets, assets.parent_path() / "src"})
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path twin = root / source.filename() / fs::relative(entry.path(), source);
            if (entry.is_directory())
                fs::create_directories(twin);
            else
                fs::create_symlink(entry.path(), twin);
        }
}

void Replace(const fs::path& file, std::string_view before, std::string_view after) {
    std::string text = ReadFile(file);
    const size_t found = text.find(before);
    ASSERT_NE(found, text.npos) << file << " has no " << before;
    text.replace(found, before.size(), after);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

TEST(AssetCheck, NamesEachMistakeOnceWithItsFileAndLine) {
    const TemporaryFolder folder;
    const fs::path root = folder.Path();
    const fs::path copy = root / "assets";
    CopyAssetsAndSources(root);

    struct Expected {
        std::string place, says;
    };
    std::vector<Expected> expected;
    for (const Mistake& mistake : Mistakes) {
        const fs::path file = In(root, mistake.file);
        if (mistake.before.empty()) {
            fs::rename(file, file.parent_path() / mistake.after);
        } else {
            Replace(file, mistake.before, mistake.after);
        }
    }
    // Once all are made, since a mistake may add lines above another in the same file.
    for (const Mistake& mistake : Mistakes) {
        const fs::path file = In(root, mistake.file);
        const fs::path at = mistake.at.empty() ? file : In(root, mistake.at);
        const int line = !mistake.lineOf.empty()                      ? LineOf(ReadFile(at), mistake.lineOf)
                         : mistake.line > 0 || mistake.before.empty() ? std::max(mistake.line, 1)
                                                                      : LineOf(ReadFile(at), mistake.after);
        expected.push_back({fmt::format("error: {}:{}: ", at.native(), line), std::string(mistake.says)});
    }

    const auto [output, status] =
        RunCommand(fmt::format("'{}/oddmere-assets' check '{}'", Assets::ProgramFolder(), copy.native()));
    EXPECT_NE(status, 0);
    std::vector<std::string> lines = Split(output, '\n');
    for (const Expected& mistake : expected) {
        const auto count = std::ranges::count_if(lines, [&](const std::string& line) {
            return line.starts_with(mistake.place) && line.find(mistake.says) != line.npos;
        });
        EXPECT_EQ(count, 1) << mistake.place << mistake.says << "\n" << output;
    }
    std::ranges::sort(lines);
    EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end()) << output;
}

// A default save missing what failed would start the game without it, and nobody would notice: the park without its
// kite. Nothing is written, and the fault is named.
TEST(AssetCheck, ADefaultSaveThatFailsHalfWayIsNotWritten) {
    const TemporaryFolder folder;
    const fs::path root = folder.Path();
    CopyAssetsAndSources(root);
    const fs::path items = root / "assets/areas/street/Park/items.yaml";
    Replace(items, "Kite: {from: thing, size: ItemBig,", "Kite: {from: thing, size: ItemBigg,");
    const fs::path out = root / "generated";
    fs::create_directories(out);

    const auto [output, status] = RunCommand(fmt::format(
        "'{}/oddmere-assets' defaults '{}' '{}'", Assets::ProgramFolder(), out.native(), (root / "assets").native()));
    EXPECT_NE(status, 0);
    EXPECT_TRUE(fs::is_empty(out)) << output;
    EXPECT_NE(output.find(fmt::format("error: {}:{}: 'ItemBigg' is no ItemDraggableSize", items.native(),
                                      LineOf(ReadFile(items), "Kite:"))),
              output.npos)
        << output;
    EXPECT_NE(output.find("none is written"), output.npos) << output;
}

/// A class that derives from Component but does not say so.
class ForgetfulLamp : public Component {
public:
    static void Describe(Type<ForgetfulLamp>& type) { type.Optional("brightness", &ForgetfulLamp::brightness); }

    float brightness = 1;
};

TEST(AssetCheck, NamesAComponentWhoseDescribeLacksItsBase) {
    try {
        Template::Parse("children:\n  Lamp: {ForgetfulLamp: {brightness: 2}}\n", "lamp.yaml");
        FAIL() << "it was taken";
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("lamp.yaml:2: ForgetfulLamp is a component, but its Describe"),
                  std::string::npos)
            << failure.what();
    }
}

} // namespace
