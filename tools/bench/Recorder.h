#pragma once

#include "engine/drawing/Painter.h"

#include <SDL.h>

/// Notes a frame of the game as plain SDL calls, with textures of its own, so that a bare loop can draw it again.
class Recorder : public Painter {
public:
    /// Only a recorder that keeps the pixels can save the frame.
    explicit Recorder(SDL_Renderer* renderer, bool keepsPixels = false)
        : renderer(renderer), keepsPixels(keepsPixels) {}

    /// Draws every camera once, waiting for the pictures.
    void Record();
    /// Draws the noted frame, as a program that knows nothing but SDL would.
    void Replay() const;
    int CallCount() const { return Count(calls); }

    /// The frame and its pixels, for a process that has not run the game.
    void Save(const std::string& path) const;
    static std::shared_ptr<Recorder> Load(SDL_Renderer* renderer, const std::string& path);

    Vec2 Size() const override;
    void Clear(Color) override { calls.clear(); }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;

private:
    /// The renderer frees it.
    struct Plain : Texture {
        bool Update(const Bitmap&) override { return false; }
        glm::ivec2 Size() const override { return size; }
        SDL_Texture* handle = nullptr;
        glm::ivec2 size{};
        int index = 0;
    };
    struct Call {
        const Plain* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void SetClip(const Rect&) override {}
    void BeginOffscreen(int, int) override {}
    Bitmap EndOffscreen() override { return {}; }

    SDL_Renderer* renderer;
    bool keepsPixels;
    std::vector<Call> calls;
    std::vector<std::shared_ptr<Plain>> textures;
    std::vector<Bitmap> bitmaps;
};
