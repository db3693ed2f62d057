/*
 * Initialize measures each stretch between neighbouring points once and adds the slack; every late
 * frame then redraws the line from where the points are now. Comparing the stored length with the
 * current span tells how far a stretch sags.
 */
#include "areas/pets/first_aid/FirstAidCenterRope.h"

#include "engine/drawing/LineRenderer.h"

#include <cmath>

void FirstAidCenterRope::Describe(Type<FirstAidCenterRope>& type) {
    type.Base<Component>()
        .Derived("lineRender", &FirstAidCenterRope::lineRender)
        .Required("points", &FirstAidCenterRope::points)
        .Optional("slack", &FirstAidCenterRope::slack);
}

void FirstAidCenterRope::Initialize() {
    lengths.clear();
    for (int i = 0; i + 1 < Count(points); ++i)
        lengths.push_back(points[i] && points[i + 1]
                              ? glm::distance(Vec2(points[i]->Position()), Vec2(points[i + 1]->Position())) + slack
                              : 0);
    // Neighbouring stretches share a vertex: three points with 12 bends each need 2 * 12 + 1 = 25
    // positions.
    lineRender->SetPositionCount(points.empty() ? 0 : (Count(points) - 1) * Bends() + 1);
    UpdateLine();
}

void FirstAidCenterRope::OnLateFrame() {
    UpdateLine();
}

void FirstAidCenterRope::UpdateLine() {
    const int bends = Bends();
    if (points.empty() || lineRender->PositionCount() != (Count(points) - 1) * bends + 1) return;
    for (const Ref<Object>& point : points)
        if (!point) return;
    lineRender->SetPosition(0, Vec2(points[0]->Position()));
    for (int i = 0; i + 1 < Count(points); ++i) {
        const Vec2 from = points[i]->Position(), to = points[i + 1]->Position();
        // A parabola of depth h over a span d is about d + 8h²/3d long.
        const float span = glm::distance(from, to);
        const float spare = HasIndex(lengths, i) ? lengths[i] - span : 0;
        // The length formula solved for h. A stretch first spanning 5 with slack 1 is 6 long; at a
        // span of 5 it sags by sqrt(3 * 5 * 1 / 8), about 1.37, and from a span of 6 on it is
        // straight.
        const float depth = spare > 0 && span > 0 ? std::sqrt(3 * span * spare / 8) : 0;
        for (int bend = 1; bend <= bends; ++bend) {
            const float t = float(bend) / float(bends);
            // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve meets its
            // points and hangs by the full depth halfway.
            lineRender->SetPosition(i * bends + bend, glm::mix(from, to, t) - Vec2(0, depth * 4 * t * (1 - t)));
        }
    }
}
