#include "areas/pets/first_aid/FirstAidCenterRope.h"

#include "engine/drawing/LineRenderer.h"

void FirstAidCenterRope::Describe(Type<FirstAidCenterRope>& type) {
    type.Base<Component>()
        .Derived("lineRender", &FirstAidCenterRope::lineRender)
        .Required("points", &FirstAidCenterRope::points);
}

void FirstAidCenterRope::Initialize() {
    lineRender->SetPositionCount(Count(points));
    UpdateLine();
}

void FirstAidCenterRope::OnLateFrame() {
    UpdateLine();
}

void FirstAidCenterRope::UpdateLine() {
    if (lineRender->PositionCount() != Count(points)) return;
    for (int i = 0; i < Count(points); ++i)
        if (points[i]) lineRender->SetPosition(i, Vec2(points[i]->Position()));
}
