/*
 * Draws a picture through the painter and bridges the wait for a new one with the picture last
 * drawn. Warm and AddPictures announce the picture and its flip book frames ahead of drawing, so
 * both must cover the same set.
 */
#include "engine/drawing/VectorSprite.h"

#include "engine/drawing/Painter.h"
#include "engine/drawing/sheets/RasterCache.h"

void VectorSprite::Describe(Type<VectorSprite>& type) {
    type.Base<Renderer>()
        .Optional("picture", &VectorSprite::picture)
        .Optional("grey", &VectorSprite::grey)
        .Action("SetPicture", &VectorSprite::SetPicture)
        .Action("SetGrey", &VectorSprite::SetGrey)
        .Raises("OnPictureChanged", &VectorSprite::OnPictureChanged);
}

void VectorSprite::SetPicture(Picture newPicture) {
    // The exchange has already stored the picture when the event is raised, and setting the same
    // one again raises nothing.
    if (std::exchange(picture, newPicture) == newPicture) return;
    if (!picture) lastDrawn = {};
    OnPictureChanged.Raise(newPicture);
}

Rect VectorSprite::LocalBounds() const {
    // Measures again only when the picture differs from the one last measured.
    if (measured != picture) {
        bounds = picture.Bounds();
        measured = picture;
    }
    return bounds;
}

void VectorSprite::Draw(Painter& painter, const Placement& view) {
    const Placement placement = view * WorldPlacement();
    if (painter.DrawPicture(picture, placement, Tint(), grey)) {
        lastDrawn = picture;
        wasGrey = grey;
    } else {
        painter.DrawPicture(lastDrawn, placement, Tint(), wasGrey);
    }
}

void VectorSprite::AddPictures(std::vector<Picture>& pictures) const {
    pictures.push_back(picture);
    std::ranges::copy(picture.FlipBook(), std::back_inserter(pictures));
}

void VectorSprite::Warm(Painter& painter, float pixelsPerUnit, const Rect& view) const {
    const Placement placement = WorldPlacement();
    const Vec2 scale = placement.Scale();
    // What is shrunk to nothing is waiting to pop up.
    const Vec2 density = (scale.x * scale.y > 0.f ? scale : Vec2(1.f)) * pixelsPerUnit;
    // There is no inverse for a placement that can't be undone, such as one scaled to zero. The
    // seen area is then empty and the flag beside it false.
    const auto inverse = placement.Inverse();
    const Rect seen = inverse ? inverse->Enclose(view) : Rect{};
    painter.Rasters().Prepare(picture, density, grey, {seen, inverse && IsShown() && Alpha() > 0.f});
    for (const Picture frame : picture.FlipBook()) painter.Rasters().Prepare(frame, density, grey, {seen});
}
