#pragma once

#include "engine/base/Ref.h"
#include "engine/drawing/Bitmap.h"

class Camera;

/// Pictures of what a camera sees, as the bytes of a PNG file. No camera means the main one.
namespace Screenshot {

/// At the size of the screen.
std::string Capture(Ref<Camera> camera = {});
std::string Capture(int width, int height, Ref<Camera> camera = {});

/// Writes "<imageName>.png" and gives its path. A name that leads out of the folder, or a file that cannot be
/// written, is logged and gives nothing.
std::optional<std::filesystem::path> StoreToDisk(std::string_view png, const std::filesystem::path& folder,
                                                 std::string_view imageName);
/// Into the app's own folder.
std::optional<std::filesystem::path> CaptureAndSaveToDisk(std::string_view imageName);

// Ready for a BitmapSprite or an image of the interface; null when the bytes are no picture.
std::shared_ptr<const Bitmap> CaptureAndGetTexture();
std::shared_ptr<const Bitmap> ByteArrayToTexture(std::string_view bytes);

} // namespace Screenshot
