#pragma once

#include "core/areas/ActionAreaAttach.h"

/// A holding area that catches items in one zone and puts them down in another, such as a shelf's board.
class ActionAreaAttachRedirect : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaAttachRedirect>& type);

protected:
    Vec2 GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) override;
    Ref<Collider> RestingSurface() const override { return redirectArea; }

private:
    Ref<Collider> redirectArea;
};
