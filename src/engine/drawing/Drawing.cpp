#include "engine/drawing/Drawing.h"

#include "engine/base/Memory.h"
#include "engine/base/PerRun.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/sheets/RasterCache.h"

#include <map>

namespace {

struct State {
    std::shared_ptr<Painter> painter;
    bool hasWindow = false;
};

PerRun<State> state;

auto& ScreenPasses() {
    static std::multimap<int, void (*)(Painter&)> passes;
    return passes;
}

void DrawEverything(Painter& painter) {
    painter.Clear(Color::Black());
    Camera::DrawAll(painter);
    for (const auto& pass : ScreenPasses()) {
        Guard(nullptr, [&] { pass.second(painter); });
        painter.ResetClip();
    }
}

/// Orders the rasters of each for the first camera that shows its layer, the main one before the others.
void WarmEach(const std::vector<Ref<Renderer>>& renderers) {
    struct Sight {
        LayerMask mask;
        float pixelsPerUnit;
        Rect view;
    };
    std::vector<Sight> sights;
    const auto see = [&](const Ref<Camera>& camera) {
        sights.push_back({camera->Mask(), camera->PixelsPerUnit(), camera->WorldRect()});
    };
    if (const Ref<Camera> main = Camera::Main()) see(main);
    for (const Ref<Camera>& camera : Camera::All()) see(camera);
    std::vector<std::pair<const Renderer*, const Sight*>> seen;
    std::vector<Picture> pictures;
    for (const Ref<Renderer>& renderer : renderers) {
        const Layer layer = renderer->Self()->GetLayer();
        const auto sight =
            std::ranges::find_if(sights, [&](const Sight& candidate) { return candidate.mask.Contains(layer); });
        if (sight == sights.end()) continue;
        seen.emplace_back(renderer.Get(), &*sight);
        renderer->AddPictures(pictures);
    }
    // A new location's pictures are measured before their rasters are planned, all at once.
    Picture::MeasureAll(pictures);
    for (const auto& [renderer, sight] : seen) renderer->Warm(Drawing::GetPainter(), sight->pixelsPerUnit, sight->view);
}

} // namespace

ScreenPass::ScreenPass(int order, void (*draw)(Painter&)) {
    ScreenPasses().emplace(order, draw);
}

void Drawing::SetWindowPainter(std::shared_ptr<Painter> painter) {
    state->hasWindow = painter != nullptr;
    state->painter = std::move(painter);
}

Painter& Drawing::GetPainter() {
    if (!state->painter) state->painter = std::make_shared<SoftwarePainter>();
    return *state->painter;
}

void Drawing::DrawFrame() {
    if (!state->hasWindow) return;
    GetPainter().Rasters().BeginFrame();
    DrawEverything(GetPainter());
}

Bitmap Drawing::Screenshot() {
    Painter& painter = GetPainter();
    if (!state->hasWindow) painter.Rasters().BeginFrame();
    const glm::ivec2 size(Screen::Size());
    return painter.Capture(size.x, size.y, [&] { DrawEverything(painter); });
}

void Drawing::Warm() {
    if (!state->hasWindow) return;
    WarmEach(Object::FindAll<Renderer>(Inactive::Include));
    // What only a location that was left showed may go now, before the new one's pictures are taken in beside it;
    // what the two share has just been prepared, and stays. Its pages go back to the system with what building the
    // new one freed, even where no picture went: textures come in blocks too large for those holes in the heap, so
    // the pages would otherwise wait resident beside the new one's pixels.
    GetPainter().Rasters().LetGoOfUnwanted();
    ReturnFreedMemory();
}

void Drawing::Warm(const Object& under) {
    if (state->hasWindow) WarmEach(under.GetAllInChildren<Renderer>(Inactive::Include));
}

bool Drawing::IsWarm() {
    return !state->hasWindow || GetPainter().Rasters().IsReady();
}
