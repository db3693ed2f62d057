#include "Playroom.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

/// Notes a frame as plain SDL calls, with textures of its own.
class Recorder : public Painter {
public:
    explicit Recorder(SDL_Renderer* renderer) : renderer(renderer) {}

    void Record() {
        Capture(int(Size().x), int(Size().y), [this] {
            for (const Ref<Camera>& camera : Camera::All()) camera->Draw(*this, camera->PixelRect());
        });
    }
    void Replay() const {
        SDL_RenderClear(renderer);
        for (const Call& call : calls)
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), Count(call.vertices), call.indices.data(),
                               Count(call.indices));
    }
    int CallCount() const { return Count(calls); }

    Vec2 Size() const override { return Screen::Size(); }
    void Clear(Color) override { calls.clear(); }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        Call& call = calls.emplace_back(texture ? static_cast<const Plain*>(texture)->handle : nullptr);
        for (const auto& [at, color, uv] : vertices)
            call.vertices.push_back({{at.x, Size().y - at.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
        call.indices.assign(indices.begin(), indices.end());
    }
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override {
        auto texture = std::make_shared<Plain>();
        texture->handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.Width(), bitmap.Height());
        SDL_UpdateTexture(texture->handle, nullptr, bitmap.Pixels().data(),
                          bitmap.Width() * int(sizeof(Bitmap::Pixel)));
        SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture->handle, SDL_ScaleModeLinear);
        return texture;
    }

private:
    /// The renderer frees it.
    struct Plain : Texture {
        bool Update(const Bitmap&) override { return false; }
        SDL_Texture* handle = nullptr;
    };
    struct Call {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void SetClip(const Rect&) override {}
    void BeginOffscreen(int, int) override {}
    Bitmap EndOffscreen() override { return {}; }

    SDL_Renderer* renderer;
    std::vector<Call> calls;
};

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
        game.push_back(MillisecondsOf([&] { Drawing::DrawFrame(), Finish(renderer.get()); }));
        bare.push_back(MillisecondsOf([&] { recorder->Replay(), Finish(renderer.get()); }));
    }
    state.counters["game_ms"] = Percentile(game, 0.5);
    state.counters["bare_ms"] = Percentile(bare, 0.5);
    state.counters["ratio"] = Percentile(game, 0.5) / Percentile(bare, 0.5);
    state.counters["calls"] = recorder->CallCount();
}
BENCHMARK(DrawFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
