/*
 * Compares the game's own drawing of a frame with a bare replay of the recorder's calls on the
 * same renderer, so that the ratio shows what the game adds on top of the drawing itself.
 */
#include "Playroom.h"
#include "Recorder.h"
#include "engine/drawing/Drawing.h"

#include <benchmark/benchmark.h>

namespace {

/// Reading a pixel back makes the card finish the frame.
void Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

void DrawFrame(benchmark::State& state) {
    const auto renderer = OpenRenderer(1280, 720);
    const Playroom room(BenchLocation, renderer);
    const auto recorder = std::make_shared<Recorder>(renderer.get());
    recorder->Record();

    std::vector<double> game, bare;
    for (auto _ : state) {
        // Finishing is inside both timings, so the two carry the same cost for it.
        game.push_back(MillisecondsOf([&] { Drawing::DrawFrame(), Finish(renderer.get()); }));
        bare.push_back(MillisecondsOf([&] { recorder->Replay(), Finish(renderer.get()); }));
    }
    state.counters["game_ms"] = Percentile(game, 0.5);
    state.counters["bare_ms"] = Percentile(bare, 0.5);
    // Medians of 6 ms and 4 ms give 1.5.
    state.counters["ratio"] = Percentile(game, 0.5) / Percentile(bare, 0.5);
    state.counters["calls"] = recorder->CallCount();
}
// The benchmark's own time covers both drawings together; the counters tell them apart.
BENCHMARK(DrawFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
