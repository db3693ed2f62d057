// The benchmarks that need a process of their own start this program again with the name of an errand.
#include "Playroom.h"
#include "app/Launch.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Drawing.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <thread>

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

Figures Unfocused(double) {
    constexpr int WatchedSeconds = 5;
    Figures figures;
    InWindow(BenchLocation, [&] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        SDL_Event lost{SDL_WINDOWEVENT};
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(std::chrono::seconds(WatchedSeconds));
        figures["percent_of_a_core"] = 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC / WatchedSeconds;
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
    Figures figures{{"peak_above_empty_window_mb", Megabytes("VmHWM") - emptyWindow}};
    double settled = 0;
    for (int visit = 0; visit < SettlingSwitches + WatchedSwitches; ++visit) {
        if (visit == SettlingSwitches) settled = Megabytes("VmRSS");
        room.GoTo(visit % 2 == 0 ? "Street1" : BenchLocation);
        Drawing::DrawFrame();
        SDL_RenderPresent(renderer.get());
    }
    figures["growth_percent"] = 100 * (Megabytes("VmRSS") / settled - 1);
    figures["peak_with_switches_mb"] = Megabytes("VmHWM") - emptyWindow;
    return figures;
}

const std::map<std::string, Figures (*)(double spawned)> Errands{
    {"Start", Start}, {"Unfocused", Unfocused}, {"Enter", Enter}, {"Memory", Memory}};

void RunApart(benchmark::State& state, const std::string& errand) {
    for (auto _ : state) {
        setenv("ODDMERE_BENCH_PROGRAM", (Assets::ProgramFolder() + "/oddmere-bench").c_str(), 1);
        const std::string command = fmt::format(R"(exec "$ODDMERE_BENCH_PROGRAM" {} {:f})", errand, Milliseconds());
        FILE* output = popen(command.c_str(), "r");
        char name[64];
        for (double value = 0; output && std::fscanf(output, "%63s %lf", name, &value) == 2;)
            state.counters[name] = value;
        if (!output || pclose(output) != 0) state.SkipWithError("its process failed");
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
            benchmark::RegisterBenchmark(name.c_str(), RunApart, name)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    });
}
