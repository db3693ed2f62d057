/*
 * Turns one drawn frame into lists of SDL vertices and indices that can be replayed, saved and
 * loaded. During Record the cameras draw into the recorder itself, and DrawTriangles notes each
 * call for Replay. A call holds a bare pointer to its texture, so the texture has to live as long
 * as the call is used. Save and Load go through the same fields in the same order and must change
 * together.
 */
#include "Recorder.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"

#include <fstream>

namespace {

// Writes the number of elements and then their raw bytes in memory layout, so the reader must be
// built with the same types.
template <class T> void Put(std::ofstream& file, std::span<const T> values) {
    const int count = Count(values);
    file.write(reinterpret_cast<const char*>(&count), sizeof count);
    file.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size_bytes()));
}

// Fills storage whose size is already settled: a bitmap of 4 by 2 accepts only a count of 8.
template <class T> void TakeInto(std::ifstream& file, std::span<T> values) {
    int count = 0;
    file.read(reinterpret_cast<char*>(&count), sizeof count);
    if (count != Count(values)) Fail("the saved frame does not fit");
    file.read(reinterpret_cast<char*>(values.data()), std::streamsize(values.size_bytes()));
    if (!file) Fail("the saved frame is cut short");
}

template <class T> std::vector<T> Take(std::ifstream& file) {
    int count = 0;
    file.read(reinterpret_cast<char*>(&count), sizeof count);
    // A negative count gives an empty list. A count that could not be read stays 0, and the check
    // below then fails.
    std::vector<T> values(size_t(std::max(count, 0)));
    file.read(reinterpret_cast<char*>(values.data()), std::streamsize(values.size() * sizeof(T)));
    if (!file) Fail("the saved frame is cut short");
    return values;
}

} // namespace

void Recorder::Record() {
    Capture(int(Size().x), int(Size().y), [this] {
        for (const Ref<Camera>& camera : Camera::All()) camera->Draw(*this, camera->PixelRect());
    });
}

void Recorder::Replay() const {
    SDL_RenderClear(renderer);
    // The calls keep the order in which they were noted, so later triangles cover earlier ones as
    // in the game. Presenting is left to the caller.
    for (const Call& call : calls)
        SDL_RenderGeometry(renderer, call.texture ? call.texture->handle : nullptr, call.vertices.data(),
                           Count(call.vertices), call.indices.data(), Count(call.indices));
}

Vec2 Recorder::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return Vec2(width, height);
}

void Recorder::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Call& call = calls.emplace_back(static_cast<const Plain*>(texture));
    const float height = Size().y;
    // The game's y runs upwards and SDL's downwards: at a height of 1080, a y of 100 becomes 980.
    for (const auto& [at, color, uv] : vertices)
        call.vertices.push_back({{at.x, height - at.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    call.indices.assign(indices.begin(), indices.end());
}

std::shared_ptr<Texture> Recorder::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_shared<Plain>();
    texture->size = {bitmap.Width(), bitmap.Height()};
    texture->handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                        bitmap.Height());
    SDL_UpdateTexture(texture->handle, nullptr, bitmap.Pixels().data(), bitmap.Width() * int(sizeof(Bitmap::Pixel)));
    SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture->handle, SDL_ScaleModeLinear);
    if (keepsPixels) {
        // Taken before the bitmap is added, so the first texture gets 0 and the index is its place
        // in the saved file.
        texture->index = Count(bitmaps);
        bitmaps.push_back(bitmap);
        textures.push_back(texture);
    }
    return texture;
}

void Recorder::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const std::array count{Count(bitmaps)};
    Put<int>(file, count);
    for (const Bitmap& bitmap : bitmaps) {
        const std::array size{bitmap.Width(), bitmap.Height()};
        Put<int>(file, size);
        Put(file, bitmap.Pixels());
    }
    const std::array callCount{Count(calls)};
    Put<int>(file, callCount);
    for (const Call& call : calls) {
        // A call without a texture is saved as -1, which Load turns back into a null pointer.
        const std::array texture{call.texture ? call.texture->index : -1};
        Put<int>(file, texture);
        Put<SDL_Vertex>(file, call.vertices);
        Put<int>(file, call.indices);
    }
    if (!file) Fail("the frame cannot be saved");
}

std::shared_ptr<Recorder> Recorder::Load(SDL_Renderer* renderer, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    auto recorder = std::make_shared<Recorder>(renderer);
    std::vector<std::shared_ptr<Texture>> textures;
    // Textures are made again in their saved order, so a saved index of 2 finds the third one. An
    // index past the end throws through at().
    for (int index = Take<int>(file).at(0); index > 0; --index) {
        const std::vector<int> size = Take<int>(file);
        Bitmap bitmap(size.at(0), size.at(1));
        TakeInto(file, bitmap.EditPixels());
        textures.push_back(recorder->CreateTexture(bitmap));
    }
    recorder->textures.clear();
    for (int index = Take<int>(file).at(0); index > 0; --index) {
        const int texture = Take<int>(file).at(0);
        Call& call = recorder->calls.emplace_back(
            texture < 0 ? nullptr : static_cast<const Plain*>(textures.at(size_t(texture)).get()));
        call.vertices = Take<SDL_Vertex>(file);
        call.indices = Take<int>(file);
    }
    // The calls point at the textures, which the recorder keeps.
    for (const auto& texture : textures) recorder->textures.push_back(std::static_pointer_cast<Plain>(texture));
    return recorder;
}
