/*
 * Renders a camera into a bitmap and hands it on as PNG bytes, which are then written to a folder
 * or decoded into a shared bitmap. The captures without a size take the screen's and end in the
 * overload that has one.
 */
#include "common/files/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/services/Files.h"

std::string Screenshot::Capture(Ref<Camera> camera) {
    return Capture(int(Screen::Width()), int(Screen::Height()), camera);
}

std::string Screenshot::Capture(int width, int height, Ref<Camera> camera) {
    return (camera ? camera : Camera::Main())->RenderToBitmap(width, height).EncodePng();
}

std::optional<std::filesystem::path> Screenshot::StoreToDisk(std::string_view png, const std::filesystem::path& folder,
                                                             std::string_view imageName) {
    // The bare name is tested, before the extension and the folder are joined to it.
    if (!Files::IsSafeName(imageName)) {
        Log::Error("Screenshot: '{}' is not a name for a file", imageName);
        return std::nullopt;
    }
    const std::filesystem::path file = folder / fmt::format("{}.png", imageName);
    if (const FileResult written = Files::WriteAtomically(file, png); !written) {
        Log::Error("Screenshot: {}", written.error);
        return std::nullopt;
    }
    // Reached only after a complete write, so a returned path names a file that was written.
    return file;
}

std::optional<std::filesystem::path> Screenshot::CaptureAndSaveToDisk(std::string_view imageName) {
    return StoreToDisk(Capture(), Device::PersistentFolder(), imageName);
}

std::shared_ptr<const Bitmap> Screenshot::CaptureAndGetTexture() {
    // The picture is encoded and decoded again, which costs time on each call.
    return ByteArrayToTexture(Capture());
}

std::shared_ptr<const Bitmap> Screenshot::ByteArrayToTexture(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
}
