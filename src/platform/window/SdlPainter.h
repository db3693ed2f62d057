#pragma once

#include "engine/drawing/Painter.h"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Paints on the graphics card.
class SdlPainter final : public Painter {
public:
    /// Every texture shares in the renderer, so a bitmap may outlive the window.
    explicit SdlPainter(std::shared_ptr<SDL_Renderer> renderer);

    /// A renderer for the window with SDL's `flags`: GL ES 2 where the system has it, as that takes in a bitmap's
    /// pixels as they are, where desktop GL swaps the red and blue of every pixel on the way; or else what SDL finds.
    /// A renderer asked for by name in SDL's settings is left to SDL. None where there is none.
    static SDL_Renderer* CreateRenderer(SDL_Window* window, std::uint32_t flags);

    void FollowWindowSize();
    void Present();

    Vec2 Size() const override { return size; }
    void Clear(Color color) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;

private:
    void SetClip(const Rect& rect) override;
    void BeginOffscreen(int width, int height) override;
    Bitmap EndOffscreen() override;

    std::shared_ptr<SDL_Renderer> renderer;
    std::shared_ptr<SDL_Texture> offscreen;
    /// Colours multiplied by alpha filter without dark fringes. Only SDL's fallback without a card cannot blend them.
    bool isMultiplied;
    Vec2 size{};
    std::vector<Vertex> converted;
};
