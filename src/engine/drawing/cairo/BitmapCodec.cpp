/*
 * Decodes PNG and JPEG through gdk-pixbuf and encodes PNG through Cairo. Decode picks the loader
 * by the leading bytes, feeds it the whole input and converts the result into pixels multiplied by
 * alpha, the form that Cairo's ARGB32 uses. Failures surface as no bitmap when decoding and as an
 * empty string when encoding.
 */
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/cairo/Handles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

const char* FormatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "png";
    if (bytes.starts_with("\xff\xd8\xff")) return "jpeg";
    return nullptr;
}

// Called once the header has told the size, before the pixels are decoded, so an image with a side
// above MaxSide is not loaded at full size.
void RefuseHugeImage(GdkPixbufLoader* loader, int width, int height, gpointer) {
    if (width > Bitmap::MaxSide || height > Bitmap::MaxSide) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Bitmap ToBitmap(const GdkPixbuf* image) {
    Bitmap bitmap(gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image));
    const int channels = gdk_pixbuf_get_n_channels(image);
    Bitmap::Pixel* target = bitmap.EditPixels().data();
    for (std::ptrdiff_t row = 0; row < bitmap.Height(); ++row) {
        // Rows may be padded, so each is found by the stride rather than by width times channels.
        const guint8* source = gdk_pixbuf_read_pixels(image) + row * gdk_pixbuf_get_rowstride(image);
        for (int column = 0; column < bitmap.Width(); ++column, source += channels) {
            const Bitmap::Pixel alpha = channels == 4 ? source[3] : 255;
            // The loader's colours are not yet multiplied by alpha. A channel of 200 at alpha 128
            // becomes 25727 / 255 = 100.
            const auto multiplied = [&](int channel) { return (source[channel] * alpha + 127) / 255; };
            *target++ = alpha << 24 | multiplied(0) << 16 | multiplied(1) << 8 | multiplied(2);
        }
    }
    return bitmap;
}

// Cairo may deliver the file in several pieces, so each is appended.
cairo_status_t AppendBytes(void* text, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const char* format = FormatOf(bytes);
    if (!format) return std::nullopt;
    const GObjectHandle<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(format, nullptr));
    if (!loader) return std::nullopt;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseHugeImage), nullptr);
    const bool isWritten =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    // The loader has to be closed before it is released, even after a failed write, so both
    // results are checked only afterwards.
    const bool isComplete = gdk_pixbuf_loader_close(loader.get(), nullptr);
    const GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!isWritten || !isComplete || !image) return std::nullopt;
    // The loader owns the image, so the pixels are copied while it is still alive.
    return ToBitmap(image);
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    // Drawing needs a bitmap that can be edited, which this const method can't offer. The copy is
    // declared before the context that points into its pixels, so it outlives it.
    Bitmap copy = *this;
    std::string bytes;
    const CairoHandle context = DrawInto(copy);
    if (cairo_surface_write_to_png_stream(cairo_get_target(context.get()), AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}
