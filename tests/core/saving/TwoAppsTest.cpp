#include "core/saving/SaveDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "support/EngineTest.h"

#include <csignal>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// An app of the family in a process of its own, driven line by line.
class App {
public:
    App(std::string area, std::string location, std::string folder)
        : area(std::move(area)), location(std::move(location)), folder(std::move(folder)) {
        Start();
    }
    ~App() {
        if (pid > 0) {
            ::close(input);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (output) std::fclose(output);
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Sends without waiting for the answer, so that two apps can be at work at once.
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(input, text.data(), text.size()), ssize_t(text.size()));
        ++awaited;
    }
    /// The answer to the oldest command not yet answered.
    Data Answer() {
        char* line = nullptr;
        size_t size = 0;
        const ssize_t read = ::getline(&line, &size, output);
        std::string text = read > 0 ? std::string(line, size_t(read)) : "";
        std::free(line);
        --awaited;
        if (text.empty()) ADD_FAILURE() << area << " ended";
        Data answer = Json::TryParse(text).value_or(Data::Map({{"ok", false}, {"error", text}}));
        if (answer.Has("ok") && !answer["ok"].AsBool()) ADD_FAILURE() << area << ": " << text;
        return answer;
    }
    Data Do(const std::string& line) {
        Send(line);
        return Answer();
    }
    void Settle() {
        while (awaited > 0) Answer();
    }

    /// Quits, with the save, and starts again where it was.
    void Restart() {
        Settle();
        Send("quit");
        Answer();
        ::close(input);
        ::waitpid(pid, nullptr, 0);
        std::fclose(output);
        Start();
    }
    void Quit() {
        Settle();
        Send("quit");
    }
    int WaitForEnd() {
        Settle();
        int status = 0;
        ::close(input);
        ::waitpid(std::exchange(pid, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// What it logged, over all its runs.
    std::string LogFile() const { return folder + "/" + area + ".log"; }

    const std::string area, location;

private:
    void Start() {
        int toChild[2], fromChild[2];
        ASSERT_EQ(::pipe2(toChild, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(fromChild, O_CLOEXEC), 0);
        const std::string program = Assets::ProgramFolder() + "/oddmere-drive";
        pid = ::fork();
        if (pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            if (const int log = ::open(LogFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); log >= 0)
                ::dup2(log, STDERR_FILENO);
            const std::string areaOption = "--area=" + area, locationOption = "--location=" + location,
                              folderOption = "--data-dir=" + folder;
            ::execl(program.c_str(), program.c_str(), areaOption.c_str(), locationOption.c_str(), folderOption.c_str(),
                    "--window=640x360", nullptr);
            _exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        input = toChild[1];
        output = ::fdopen(fromChild[0], "r");
        Do("wait 3");
    }

    const std::string folder;
    pid_t pid = -1;
    int input = -1;
    FILE* output = nullptr;
    int awaited = 0;
};

struct Thing {
    std::string id;
    /// Where it is in the scene, to name it in a failure.
    std::string path;
    Vec2 pixel;
    Vec2 place;
    /// Held by a character, whose pose and place in the dock say where it is.
    bool isCarried = false;
};

/// The items that a finger can take, in the view of the app.
std::vector<Thing> Movable(const Data& look) {
    std::vector<std::string> characters;
    for (const Data& thing : look["things"])
        if (std::ranges::any_of(thing["types"], [](const Data& type) { return type.AsText() == "Animal"; }))
            characters.push_back(thing["path"].AsText() + "/");
    std::vector<Thing> things;
    for (const Data& thing : look["things"]) {
        const auto& types = thing["types"];
        const bool isItem =
            std::ranges::any_of(types, [](const Data& type) { return type.AsText() == "ItemDraggable"; });
        const bool isCharacter = std::ranges::any_of(types, [](const Data& type) { return type.AsText() == "Animal"; });
        if (!isItem || isCharacter || thing["at"].IsNull() || thing["id"].IsNull()) continue;
        const std::string holder = thing["holder"].TextOr() + "/";
        things.push_back({thing["id"].AsText(), thing["path"].AsText(),
                          Vec2(thing["at"][0].AsFloat(), thing["at"][1].AsFloat()),
                          Vec2(thing["place"][0].AsFloat(), thing["place"][1].AsFloat()),
                          std::ranges::any_of(characters, [&](const auto& path) { return holder.starts_with(path); })});
    }
    return things;
}

/// How far a thing that has been let go of may settle after it is seen.
constexpr float Settling = 0.05f;

/// Where the save has each item, by its id, in any location. What stands in the dock, or is held there, is where the
/// dock was in the view of the app that saved it last.
std::map<std::string, std::vector<Vec2>> SavedPlaces(const std::string& text, std::set<std::string>& inDock) {
    std::map<std::string, std::vector<Vec2>> places;
    const Data file = Json::Parse(text);
    for (const Data& location : file["ItemData"])
        if (location["Key"].IntOr(-1) == DockLocationId)
            for (const Data& record : location["Value"]) inDock.insert(record.Key());
    for (const Data& location : file["ItemData"])
        for (const Data& record : location["Value"])
            if (const Data* position = record.Find("Position"); position && position->IsMap())
                if (const Data* at = position->Find("position"); at && at->IsMap())
                    places[record.Key()].emplace_back((*at)["x"].NumberOr(0), (*at)["y"].NumberOr(0));
    return places;
}

// Two apps of the family on one data folder, as a child has them open side by side: each takes things in its own
// location and saves as it loses focus, leaves the location or quits, in orders and at moments that chance picks,
// now one at a time, now both at once. No save of one ever undoes what the other saved.
TEST(TwoApps, NeitherUndoesTheOthersMoves) {
    TemporaryFolder folder;
    // A failure names its seed, which ODDMERE_TWO_APPS_SEED plays again.
    const char* const given = std::getenv("ODDMERE_TWO_APPS_SEED");
    const unsigned seed = given ? unsigned(std::stoul(given)) : std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 chance(seed);
    const auto pick = [&](int count) { return int(chance() % unsigned(count)); };

    App street("street", "House1", folder.Path()), mall("mall", "ToyStore", folder.Path());
    App* const apps[] = {&street, &mall};
    // Where each app last put each thing that it moved.
    std::map<std::string, Vec2> moved;
    int moves = 0, concurrent = 0, lost = 0;
    std::map<std::string, int> saves;

#ifdef __SANITIZE_ADDRESS__
    // Both apps run many times slower under the sanitizers.
    constexpr int Rounds = 8;
#else
    constexpr int Rounds = 16;
#endif
    for (int round = 0; round < Rounds; ++round) {
        // Each moves something, as its window has focus. Coming back, it has taken in what the other wrote, and shows
        // what was moved where it was left.
        for (App* app : apps) {
            app->Do("focus on");
            app->Do("wait 3");
            const std::vector<Thing> things = Movable(app->Do("look"));
            for (const Thing& thing : things) {
                const auto last = moved.find(thing.id);
                if (last == moved.end() || IsNear(thing.place, last->second, Settling)) continue;
                if (thing.isCarried) {
                    moved.erase(last);
                    continue;
                }
                ++lost;
                ADD_FAILURE() << app->area << " shows " << thing.id << " (" << thing.path << ") at " << thing.place.x
                              << ", " << thing.place.y << ", not at " << last->second.x << ", " << last->second.y;
                last->second = thing.place;
            }
            if (things.empty()) continue;
            const Thing& thing = things[size_t(pick(int(things.size())))];
            const Vec2 to = thing.pixel + Vec2(float(pick(120) - 60), float(pick(60) - 30));
            app->Do(fmt::format("down 0 {} {}", thing.pixel.x, thing.pixel.y));
            for (int step = 1; step <= 4; ++step) {
                const Vec2 at = glm::mix(thing.pixel, to, float(step) / 4);
                app->Do(fmt::format("move 0 {} {}", at.x, at.y));
            }
            app->Do("up 0");
            app->Do("wait 2.5");
            ++moves;
            // What it holds moves with it, and the finger may have taken what lay in front of it. What a character
            // carries goes where the character goes, and what the view has left behind is not seen again.
            std::map<std::string, Vec2> before;
            for (const Thing& seen : things) before[seen.id] = seen.place;
            std::set<std::string> inView;
            for (const Thing& seen : Movable(app->Do("look"))) {
                inView.insert(seen.id);
                const auto was = before.find(seen.id);
                const bool hasMoved = seen.id == thing.id || moved.contains(seen.id) || was == before.end() ||
                                      !IsNear(seen.place, was->second, Settling);
                if (seen.isCarried)
                    moved.erase(seen.id);
                else if (hasMoved)
                    moved[seen.id] = seen.place;
            }
            for (const auto& [id, place] : before)
                if (!inView.contains(id)) moved.erase(id);
        }

        // Then both save, in an order and with a gap that chance picks; half of the time both are at it at once.
        const int first = pick(2);
        const bool together = pick(2) == 0;
        concurrent += together;
        for (const int index : {first, 1 - first}) {
            App& app = *apps[index];
            const int kind = pick(3);
            switch (kind) {
            case 0:
                app.Send("focus off");
                ++saves["focus"];
                break;
            case 1:
                // Out through the back key; the next round plays wherever that leads.
                app.Send("key escape");
                app.Send("wait 3");
                ++saves["leave"];
                break;
            default:
                app.Restart();
                ++saves["quit"];
                break;
            }
            if (!together) app.Settle();
            std::this_thread::sleep_for(std::chrono::microseconds(pick(20'000)));
        }
        for (App* app : apps) app->Settle();
    }

    for (App* app : apps) app->Quit();
    for (App* app : apps) EXPECT_EQ(app->WaitForEnd(), 0) << app->area;
    // Both played one world from the start: neither began one of its own, which a save would have had to take apart.
    for (const App* app : apps) {
        const std::string log = folder.Read(app->area + ".log");
        EXPECT_FALSE(ContainsText(log, "a second")) << app->area << " logged:\n" << log;
    }

    std::set<std::string> inDock;
    const std::map<std::string, std::vector<Vec2>> saved = SavedPlaces(folder.Read("shared/savedata.json"), inDock);
    // A thing that a character carried from one app's location and that the other app took from its hands may be
    // left in both: nothing is lost then, but it is counted.
    int twice = 0, docked = 0;
    for (const auto& [id, place] : moved) {
        if (inDock.contains(id)) {
            ++docked;
            continue;
        }
        const auto found = saved.find(id);
        const bool isKept = found != saved.end() && std::ranges::any_of(found->second, [&](Vec2 at) {
                                return bool(IsNear(at, place, Settling));
                            });
        lost += !isKept;
        twice += found != saved.end() && found->second.size() > 1;
        EXPECT_TRUE(isKept) << id << " was put at " << place.x << ", " << place.y << " and is saved "
                            << (found == saved.end()
                                    ? "nowhere"
                                    : fmt::format("at {}, {}", found->second[0].x, found->second[0].y));
    }
    fmt::print("{} rounds, {} of them with both saving at once ({} focus losses, {} leavings, {} quits): {} moves "
               "of {} things ({} of them in the dock at the end), {} lost, {} saved in two places\n",
               Rounds, concurrent, saves["focus"], saves["leave"], saves["quit"], moves, moved.size(), docked, lost,
               twice);
}

TEST(TwoApps, AFolderThatCannotBeWrittenOrAnEmptyNameIsRefusedAtTheStart) {
    const std::string program = Assets::ProgramFolder() + "/oddmere-drive";
    for (const std::string& folder : {std::string("/proc"), std::string("''")}) {
        const auto [output, status] = RunCommand(fmt::format("echo quit | '{}' --data-dir={}", program, folder));
        EXPECT_EQ(WEXITSTATUS(status), 2) << folder;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_TRUE(ContainsText(output, "data-dir") || ContainsText(output, "cannot be the data directory")) << output;
    }
}

} // namespace
