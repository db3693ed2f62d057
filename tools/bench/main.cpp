// The benchmarks that need a process of their own start this program again with the name of an errand.
#include "Playroom.h"
#include "Recorder.h"
#include "app/Launch.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using Figures = std::map<std::string, double>;

/// What an errand says besides its figures, such as where they were taken.
std::string label;

double firstDrawn = 0;
const ScreenPass noteFirstFrame(0, [](Painter&) { firstDrawn = firstDrawn > 0 ? firstDrawn : Milliseconds(); });

std::string Environment(const char* name, const char* otherwise) {
    const char* const value = std::getenv(name);
    return value ? value : otherwise;
}

/// "VmRSS" for now, "VmHWM" for the peak.
double Megabytes(const std::string& kind) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == kind + ":" && status >> kilobytes) return kilobytes / 1024;
    return 0;
}

/// Runs the game as its own main does, with `meanwhile` on another thread, until that returns.
void InWindow(const std::string& location, const std::function<void()>& meanwhile) {
    ScratchWorld world;
    world.options.location = location;
    Engine engine(world.options.ToRunOptions());
    const GameOptions options = ResolveDestination(world.options);
    InstallDesktopServices(options.ToPlatformOptions());
    Window window(engine, {});
    Launch(engine, options);
    const std::jthread other([&] {
        meanwhile();
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    window.Run();
}

Figures Start(double spawned) {
    InWindow("", [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    return {{"first_frame_ms", firstDrawn - spawned}};
}

/// The share of a core that the process takes over some seconds.
double PercentOfACore() {
    constexpr int WatchedSeconds = 5;
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::seconds(WatchedSeconds));
    return 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC / WatchedSeconds;
}

void PushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = kind;
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

Figures Unfocused(double) {
    Figures figures;
    InWindow(BenchLocation, [&] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        figures["unfocused_percent_of_a_core"] = PercentOfACore();
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        figures["focused_percent_of_a_core"] = PercentOfACore();
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        figures["minimised_percent_of_a_core"] = PercentOfACore();
    });
    return figures;
}

/// The longest that a frame takes to be put together, on the way across the location and up its floors.
double WorstFrameOfATour(SDL_Renderer* renderer) {
    double worst = 0;
    for (int step = 0; step < 200; ++step) {
        LocalSceneManager::Instance()->GetCameraController()->SetCameraPosition({step % 100 - 50, step < 100 ? 0 : 25});
        worst = std::max(worst, MillisecondsOf([] { Engine::Current().Step(Drawing::DrawFrame); }));
        SDL_RenderPresent(renderer);
    }
    return worst;
}

Figures RunErrand(const std::string& errand, std::string* label = nullptr);

/// A bare SDL loop at 1920x1080 that draws the frame saved beside it.
Figures BareLoop(double) {
    const char* const frame = std::getenv("ODDMERE_BENCH_FRAME");
    if (!frame) Fail("the bare loop is given its frame by Family");
    const auto renderer = OpenRenderer(1920, 1080);
    const auto recorder = Recorder::Load(renderer.get(), frame);
    for (int frame = 0; frame < 60; ++frame) {
        recorder->Replay();
        SDL_RenderPresent(renderer.get());
    }
    return {{"peak_mb", Megabytes("VmHWM")}};
}

/// The peak of a process that has drawn the current frame with the same textures, and nothing else.
double BareLoopPeak(SDL_Renderer* renderer) {
    const std::string frame =
        fmt::format("{}/oddmere-bench-frame-{}", std::filesystem::temp_directory_path().string(), getpid());
    Recorder recorder(renderer, true);
    recorder.Record();
    recorder.Save(frame);
    setenv("ODDMERE_BENCH_FRAME", frame.c_str(), 1);
    const Figures bare = RunErrand("BareLoop");
    std::filesystem::remove(frame);
    return bare.at("peak_mb");
}

/// Where a child goes after leaving `here`, in an order that is the same on every run: mostly another location of the
/// same app, now and then one of another app.
const std::string& NextStop(const std::vector<std::string>& locations, const std::string& here, std::mt19937& order) {
    constexpr double ShareThatOpensAnotherApp = 0.1;
    const bool isOtherApp = std::bernoulli_distribution(ShareThatOpensAnotherApp)(order);
    std::uniform_int_distribution<size_t> pick(0, locations.size() - 1);
    for (int tries = 0;; ++tries) {
        const std::string& next = locations[pick(order)];
        // Where there is no such location, any other will do.
        if (next != here && ((AreaOf(next) != AreaOf(here)) == isOtherApp || tries > 1000)) return next;
    }
}

/// Every location in turn from its app's title, each walked across; then switches among them in a seeded order.
/// Another area is another app: the one is left and the other started, as a portal does. An entry is a first one
/// when the running app has not been in that location yet.
Figures Family(double) {
    constexpr int SettlingSwitches = 50;
    constexpr std::mt19937::result_type Seed = 25;
    const int switches = int(ParseNumber(Environment("ODDMERE_BENCH_SWITCHES", "500")).value_or(500));
    const auto renderer = OpenRenderer(1920, 1080);
    std::vector<std::string> locations = LocationTypeHelper::PackagedLocations();
    if (const std::string only = Environment("ODDMERE_BENCH_LOCATIONS", ""); !only.empty())
        std::erase_if(locations, [&](const std::string& location) { return !Contains(Split(only, ','), location); });
    if (locations.size() < 2) Fail("the family has fewer than two locations");

    std::map<std::string, double> first, firstSteps, rasters, stored, resident;
    std::map<std::string, std::vector<double>> again, againSteps;
    std::set<std::string> visited;
    Playroom room("", renderer, AreaOf(locations.front()));
    const auto enter = [&](const std::string& location) {
        if (AreaOf(location) != room.Area()) {
            room.OpenApp(AreaOf(location));
            visited.clear();
        }
        double presenting = 0;
        const double took = MillisecondsOf([&] { presenting = room.GoTo(location); }) - presenting;
        if (visited.insert(location).second) {
            if (took > first[location]) firstSteps[location] = room.StepsMilliseconds();
            first[location] = std::max(first[location], took);
        } else {
            again[location].push_back(took);
            againSteps[location].push_back(room.StepsMilliseconds());
        }
    };

    using Worst = std::pair<double, std::string>;
    Worst worstFrame;
    for (const std::string& location : locations) {
        enter(location);
        worstFrame = std::max(worstFrame, Worst(WorstFrameOfATour(renderer.get()), location));
        rasters[location] = double(Drawing::GetPainter().Rasters().Bytes()) / (1 << 20);
        stored[location] = double(Drawing::GetPainter().Rasters().Store().Bytes()) / (1 << 20);
        resident[location] = Megabytes("VmRSS");
    }
    const double peakOfTheTour = Megabytes("VmHWM");
    const MemoryAtPeak tourPeak = room.Peak();

    // The resident size is compared in one place, once the switches have settled in.
    std::mt19937 order(Seed);
    std::string here = locations.back();
    const auto wander = [&](int count) {
        for (int visit = 0; visit < count; ++visit) {
            here = NextStop(locations, here, order);
            enter(here);
            Drawing::DrawFrame();
            SDL_RenderPresent(renderer.get());
        }
        if (here != locations.back()) enter(here = locations.back());
        return Megabytes("VmRSS");
    };
    const double settled = wander(SettlingSwitches);
    const double grown = wander(switches);
    const double peakWithSwitches = Megabytes("VmHWM");

    Worst worstFirst, worstAgain;
    for (const std::string& location : locations) {
        const double typical = again[location].empty() ? 0 : Percentile(again[location], 0.5);
        fmt::print(stderr,
                   "{:<18} first {:4.0f} ms (steps {:4.0f}), again {:4.0f} ms (median of {:2}; steps {:4.1f} ms, best "
                   "{:4.1f}); then {:3.0f} MB of pictures, {:4.1f} MB stored, {:3.0f} MB resident\n",
                   location, first[location], firstSteps[location], typical, again[location].size(),
                   againSteps[location].empty() ? 0 : Percentile(againSteps[location], 0.5),
                   againSteps[location].empty() ? 0 : Percentile(againSteps[location], 0), rasters[location],
                   stored[location], resident[location]);
        worstFirst = std::max(worstFirst, Worst(first[location], location));
        worstAgain = std::max(worstAgain, Worst(typical, location));
    }
    const auto printPeak = [](const char* when, const MemoryAtPeak& peak) {
        fmt::print(stderr,
                   "largest {}: {:.0f} MB resident entering {}, of which the heap {:.1f} MB in use and {:.1f} MB free; "
                   "{:.1f} MB of tiles, {:.1f} MB of stand-ins, {:.1f} MB of spare textures, {:.1f} MB stored\n",
                   when, peak.residentMb, peak.location, peak.heapInUseMb, peak.heapFreeMb, peak.tilesMb,
                   peak.standInsMb, peak.sparesMb, peak.storedMb);
    };
    printPeak("on the tour", tourPeak);
    printPeak("with the switches", room.Peak());
    const double bare = BareLoopPeak(renderer.get());
    label = fmt::format("{} locations; slowest first: {}, again: {}; worst frame: {}", locations.size(),
                        worstFirst.second, worstAgain.second, worstFrame.second);
    return {{"first_ms", worstFirst.first},
            {"again_ms", worstAgain.first},
            {"worst_frame_ms", worstFrame.first},
            {"bare_loop_mb", bare},
            {"peak_above_bare_loop_mb", peakOfTheTour - bare},
            {"peak_with_switches_above_bare_loop_mb", peakWithSwitches - bare},
            {"growth_percent", 100 * (grown / settled - 1)},
            {"rasters_mb", double(Drawing::GetPainter().Rasters().Bytes()) / (1 << 20)},
            {"stored_mb", double(Drawing::GetPainter().Rasters().Store().Bytes()) / (1 << 20)}};
}

const std::map<std::string, Figures (*)(double spawned)> Errands{
    {"Start", Start}, {"Unfocused", Unfocused}, {"Family", Family}, {"BareLoop", BareLoop}};

/// Runs this program again for `errand`, and reads the figures that it prints. Throws when it fails.
Figures RunErrand(const std::string& errand, std::string* label) {
    setenv("ODDMERE_BENCH_PROGRAM", (Assets::ProgramFolder() + "/oddmere-bench").c_str(), 1);
    const std::string command = fmt::format(R"(exec "$ODDMERE_BENCH_PROGRAM" {} {:f})", errand, Milliseconds());
    FILE* output = popen(command.c_str(), "r");
    Figures figures;
    std::array<char, 512> line{};
    while (output && std::fgets(line.data(), int(line.size()), output)) {
        std::string_view text(line.data());
        while (text.ends_with('\n')) text.remove_suffix(1);
        const size_t space = text.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view name = text.substr(0, space);
        const std::string_view value = text.substr(space + 1);
        if (name == "label") {
            if (label) *label = value;
        } else if (const auto number = ParseNumber(value)) {
            figures[std::string(name)] = *number;
        }
    }
    if (!output || pclose(output) != 0) Fail("the process for {} failed", errand);
    return figures;
}

void RunApart(benchmark::State& state, const std::string& errand) {
    for (auto _ : state) {
        try {
            std::string said;
            for (const auto& [name, value] : RunErrand(errand, &said)) state.counters[name] = value;
            state.SetLabel(said);
        } catch (const Failure&) {
            state.SkipWithError("its process failed");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere-bench", [&] {
        if (argc == 3 && Errands.contains(argv[1])) {
            for (const auto& [name, value] : Errands.at(argv[1])(ParseNumber(argv[2]).value_or(0)))
                fmt::print("{} {}\n", name, value);
            if (!label.empty()) fmt::print("label {}\n", label);
            return 0;
        }
        for (const auto& [name, errand] : Errands)
            if (name != "BareLoop") // which serves Memory alone
                benchmark::RegisterBenchmark(name.c_str(), RunApart, name)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    });
}
