/*
 * Draws triangles through an SDL renderer, to the window or into a texture that is read back as a
 * Bitmap. Callers count y from the bottom and SDL from the top, so DrawTriangles and SetClip turn
 * it over with `size`, the size of the current target. The constructor settles in `isMultiplied`
 * whether colours are multiplied by their alpha before blending, and textures and vertices follow
 * it. BeginOffscreen and EndOffscreen belong in pairs, as they switch both the target and `size`.
 */
#include "platform/window/SdlPainter.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int BytesPerPixel = sizeof(Bitmap::Pixel);

// The source is added as it is, since its colour already contains its alpha, and only the target
// is weakened. White at half alpha, stored as 0.5, over a target of 0.2 gives 0.5 + 0.2 * 0.5 =
// 0.6.
SDL_BlendMode MultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::shared_ptr<SDL_Texture> NewTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access,
                                        int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    // The deleter holds the renderer, so the renderer outlives its textures, even those that are
    // kept after the painter has gone.
    return {texture, [renderer](SDL_Texture* unused) { SDL_DestroyTexture(unused); }};
}

class SdlTexture final : public Texture {
public:
    SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap& bitmap, bool isMultiplied)
        : texture(NewTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height())),
          size(bitmap.Width(), bitmap.Height()), isMultiplied(isMultiplied) {
        SDL_SetTextureBlendMode(texture.get(), isMultiplied ? MultipliedBlending() : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Update(bitmap);
    }

    // A smaller bitmap fills only the top left corner and leaves the rest as it was. A larger one
    // is refused, and the caller then needs a new texture.
    bool Update(const Bitmap& bitmap) override {
        if (bitmap.Width() > size.x || bitmap.Height() > size.y) return false;
        std::span<const Bitmap::Pixel> pixels = bitmap.Pixels();
        std::vector<Bitmap::Pixel> unmultiplied;
        // Bitmaps hold multiplied colours, which plain blending would multiply by alpha again.
        // `unmultiplied` must live until the upload, as `pixels` then points into it.
        if (!isMultiplied) {
            unmultiplied.resize(pixels.size());
            std::ranges::transform(pixels, unmultiplied.begin(), Bitmap::Unmultiplied);
            pixels = unmultiplied;
        }
        const SDL_Rect part{0, 0, bitmap.Width(), bitmap.Height()};
        return SDL_UpdateTexture(texture.get(), &part, pixels.data(), bitmap.Width() * BytesPerPixel) == 0;
    }

    glm::ivec2 Size() const override { return size; }

    SDL_Texture* Handle() const { return texture.get(); }

private:
    std::shared_ptr<SDL_Texture> texture;
    glm::ivec2 size;
    bool isMultiplied;
};

} // namespace

SDL_Renderer* SdlPainter::CreateRenderer(SDL_Window* window, std::uint32_t flags) {
    const auto isGlEs2 = [](int index) {
        SDL_RendererInfo info{};
        return SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "opengles2";
    };
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
            if (isGlEs2(index))
                if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags)) return renderer;
    return SDL_CreateRenderer(window, -1, flags);
}

SdlPainter::SdlPainter(std::shared_ptr<SDL_Renderer> sharedRenderer) : renderer(std::move(sharedRenderer)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Setting the mode is also the test for it: SDL returns an error when the renderer lacks that
    // blending. Triangles without a texture are blended with the mode set here.
    isMultiplied = (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                   SDL_SetRenderDrawBlendMode(renderer.get(), MultipliedBlending()) == 0;
    if (!isMultiplied) SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    FollowWindowSize();
}

void SdlPainter::FollowWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    size = Vec2(width, height);
    // SetClip flips the rect by the height of the target, so even an unchanged rect must be set
    // again after the height has changed.
    SetClip(Clip());
}

void SdlPainter::Present() {
    SDL_RenderPresent(renderer.get());
}

void SdlPainter::Clear(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(SDL_lroundf(std::clamp(value, 0.f, 1.f) * 255.f)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
                           byte(color.a));
    SDL_RenderClear(renderer.get());
}

void SdlPainter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    converted.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : converted) {
        vertex.position.y = size.y - vertex.position.y;
        if (!isMultiplied) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is (25728 + 127) / 255 = 101,
        // where plain division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            vertex.color[channel] = static_cast<std::uint8_t>((vertex.color[channel] * vertex.color[3] + 127) / 255);
    }
    const Vertex& first = converted.front();
    // The cast is unchecked, so the texture must be one that CreateTexture made.
    SDL_RenderGeometryRaw(renderer.get(), texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr,
                          &first.position.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(first.color.data()),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), static_cast<int>(converted.size()),
                          indices.data(), static_cast<int>(indices.size()), sizeof(int));
}

std::shared_ptr<Texture> SdlPainter::CreateTexture(const Bitmap& bitmap) {
    return std::make_shared<SdlTexture>(renderer, bitmap, isMultiplied);
}

void SdlPainter::SetClip(const Rect& rect) {
    const glm::ivec2 extent(rect.max - rect.min);
    // In a target 600 high, a rect from y 20 to 70 begins 600 - 70 = 530 below the top. A rect as
    // large as the target turns clipping off.
    const SDL_Rect clip{static_cast<int>(rect.min.x), static_cast<int>(size.y - rect.max.y), extent.x, extent.y};
    SDL_RenderSetClipRect(renderer.get(), Vec2(extent) == size ? nullptr : &clip);
}

void SdlPainter::BeginOffscreen(int width, int height) {
    offscreen = NewTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(renderer.get(), offscreen.get());
    size = Vec2(width, height);
}

Bitmap SdlPainter::EndOffscreen() {
    // The pixels must be read while the texture is still the target. FollowWindowSize afterwards
    // brings back the window's size and the clip that depends on it.
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.EditPixels().data(),
                         bitmap.Width() * BytesPerPixel);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    offscreen.reset();
    FollowWindowSize();
    return bitmap;
}
