// `oddmere-assets check`, run on a copy of the packaged data into which mistakes are made on purpose.

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// One mistake: `before` becomes `after` in the file, or with an empty `before` the folder is renamed `after`. The
/// check must name it once, at `line` of `at` (the file itself, and the line where `after` stands, when left out).
struct Mistake {
    std::string_view file;
    std::string_view before, after;
    std::string_view says;
    std::string_view at = {};
    int line = 0;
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
};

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

/// What a command prints, both streams together, and how it ended.
std::pair<std::string, int> RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    return {output, pclose(pipe)};
}

TEST(AssetCheck, NamesEachMistakeOnceWithItsFileAndLine) {
    const TemporaryFolder folder;
    const fs::path source = fs::canonical(Assets::ProgramFolder() + "/assets");
    const fs::path copy = fs::path(folder.Path()) / "assets";
    // The files stay where they are; only those that are changed are copied.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path twin = copy / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(twin);
        else
            fs::create_symlink(entry.path(), twin);
    }

    struct Expected {
        std::string place, says;
    };
    std::vector<Expected> expected;
    for (const Mistake& mistake : Mistakes) {
        const fs::path file = copy / mistake.file;
        if (mistake.before.empty()) {
            fs::rename(file, file.parent_path() / mistake.after);
        } else {
            std::string text = ReadFile(file);
            const size_t found = text.find(mistake.before);
            ASSERT_NE(found, text.npos) << mistake.file << " has no " << mistake.before;
            text.replace(found, mistake.before.size(), mistake.after);
            fs::remove(file);
            std::ofstream(file, std::ios::binary) << text;
        }
        const fs::path at = mistake.at.empty() ? file : copy / mistake.at;
        const int line = mistake.line > 0 || mistake.before.empty() ? std::max(mistake.line, 1)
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
