// The benchmarks that need a process of their own start this program again with the name of an errand.
#include "Playroom.h"
#include "Recorder.h"
#include "app/Launch.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using Figures = std::map<std::string, double>;

double firstDrawn = 0;
const ScreenPass noteFirstFrame(0, [](Painter&) { firstDrawn = firstDrawn > 0 ? firstDrawn : Milliseconds(); });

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

Figures Enter(double) {
    const auto renderer = OpenRenderer(1280, 720);
    Playroom room("Street1", renderer);
    Figures figures;
    figures["first_ms"] = MillisecondsOf([&] { room.GoTo(BenchLocation); });
    figures["worst_frame_ms"] = WorstFrameOfATour(renderer.get());
    room.GoTo("Street1");
    figures["again_ms"] = MillisecondsOf([&] { room.GoTo(BenchLocation); });
    return figures;
}

Figures RunErrand(const std::string& errand);

/// A bare SDL loop at 1920x1080 that draws the frame saved beside it.
Figures BareLoop(double) {
    const char* const frame = std::getenv("ODDMERE_BENCH_FRAME");
    if (!frame) Fail("the bare loop is given its frame by Memory");
    const auto renderer = OpenRenderer(1920, 1080);
    const auto recorder = Recorder::Load(renderer.get(), frame);
    for (int frame = 0; frame < 60; ++frame) {
        recorder->Replay();
        SDL_RenderPresent(renderer.get());
    }
    return {{"peak_mb", Megabytes("VmHWM")}};
}

Figures Memory(double) {
    constexpr int SettlingSwitches = 10, WatchedSwitches = 200;
    const auto renderer = OpenRenderer(1920, 1080);
    for (int frame = 0; frame < 3; ++frame) {
        SDL_RenderFillRect(renderer.get(), nullptr);
        SDL_RenderPresent(renderer.get());
    }
    const double emptyWindow = Megabytes("VmHWM");

    Playroom room(BenchLocation, renderer);
    WorstFrameOfATour(renderer.get());
    const double peak = Megabytes("VmHWM");
    double settled = 0;
    for (int visit = 0; visit < SettlingSwitches + WatchedSwitches; ++visit) {
        if (visit == SettlingSwitches) settled = Megabytes("VmRSS");
        room.GoTo(visit % 2 == 0 ? "Street1" : BenchLocation);
        Drawing::DrawFrame();
        SDL_RenderPresent(renderer.get());
    }
    Figures figures{{"growth_percent", 100 * (Megabytes("VmRSS") / settled - 1)},
                    {"peak_above_empty_window_mb", peak - emptyWindow},
                    {"rasters_mb", double(Drawing::GetPainter().Rasters().Bytes()) / (1 << 20)}};
    const double peakWithSwitches = Megabytes("VmHWM");

    // The bare loop draws the textures of the same frame, in a process that has run no game.
    const std::string frame =
        fmt::format("{}/oddmere-bench-frame-{}", std::filesystem::temp_directory_path().string(), getpid());
    Recorder recorder(renderer.get(), true);
    recorder.Record();
    recorder.Save(frame);
    setenv("ODDMERE_BENCH_FRAME", frame.c_str(), 1);
    const Figures bare = RunErrand("BareLoop");
    std::filesystem::remove(frame);
    figures["bare_loop_mb"] = bare.at("peak_mb");
    figures["peak_above_bare_loop_mb"] = peak - bare.at("peak_mb");
    figures["peak_with_switches_above_bare_loop_mb"] = peakWithSwitches - bare.at("peak_mb");
    return figures;
}

const std::map<std::string, Figures (*)(double spawned)> Errands{
    {"Start", Start}, {"Unfocused", Unfocused}, {"Enter", Enter}, {"Memory", Memory}, {"BareLoop", BareLoop}};

/// Runs this program again for `errand`, and reads the figures that it prints. Throws when it fails.
Figures RunErrand(const std::string& errand) {
    setenv("ODDMERE_BENCH_PROGRAM", (Assets::ProgramFolder() + "/oddmere-bench").c_str(), 1);
    const std::string command = fmt::format(R"(exec "$ODDMERE_BENCH_PROGRAM" {} {:f})", errand, Milliseconds());
    FILE* output = popen(command.c_str(), "r");
    Figures figures;
    char name[64];
    for (double value = 0; output && std::fscanf(output, "%63s %lf", name, &value) == 2;) figures[name] = value;
    if (!output || pclose(output) != 0) Fail("the process for {} failed", errand);
    return figures;
}

void RunApart(benchmark::State& state, const std::string& errand) {
    for (auto _ : state) {
        try {
            for (const auto& [name, value] : RunErrand(errand)) state.counters[name] = value;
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
