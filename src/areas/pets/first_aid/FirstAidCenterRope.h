#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class LineRenderer;

/// A rope or tube drawn as a line through its points, which follows them wherever they move.
class FirstAidCenterRope : public Component, public IInitializeable {
public:
    static void Describe(Type<FirstAidCenterRope>& type);

    void Initialize() override;
    void OnLateFrame() override;

private:
    void UpdateLine();

    Ref<LineRenderer> lineRender;
    std::vector<Ref<Object>> points;
};
