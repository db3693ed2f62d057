#pragma once

#include "engine/drawing/Bitmap.h"

#include <cairo.h>
#include <glib-object.h>
#include <memory>

/// Frees a C library's object with the given function.
template <auto Free> struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <class T> using GObjectHandle = std::unique_ptr<T, FreeWith<g_object_unref>>;
using CairoHandle = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;

/// A Cairo context that draws straight into the bitmap's pixels.
inline CairoHandle DrawInto(Bitmap& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.EditPixels().data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4);
    CairoHandle context(cairo_create(surface));
    cairo_surface_destroy(surface);
    return context;
}
