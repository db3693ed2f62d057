#pragma once

#include "engine/drawing/Picture.h"
#include "engine/drawing/Renderer.h"

/// Shows a picture with its pivot on the object's origin.
class VectorSprite : public Renderer {
public:
    static void Describe(Type<VectorSprite>& type);

    Picture GetPicture() const { return picture; }
    /// The empty picture shows nothing.
    void SetPicture(Picture newPicture);
    bool IsGrey() const { return grey; }
    void SetGrey(bool isGrey) { grey = isGrey; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Placement& view) override;
    void Warm(Painter& painter, float pixelsPerUnit, const Rect& view) const override;
    void AddPictures(std::vector<Picture>& pictures) const override;

    /// Raised with the new picture, when it is another than before.
    Event<Picture> OnPictureChanged;

protected:
    void AddAppearance(DrawnState& state) const override { state.Add(picture.Source()).Add(grey); }

private:
    Picture picture;
    bool grey = false;
    /// Stands in while a large new picture is being rasterised.
    Picture lastDrawn;
    bool wasGrey = false;
    /// The bounds of the picture last asked for, kept here since cameras ask for them every frame.
    mutable Picture measured;
    mutable Rect bounds;
};
