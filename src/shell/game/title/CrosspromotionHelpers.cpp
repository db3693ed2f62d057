/*
 * Turns requested actions into moves of the cross-promotion panel. Requests reach the panel only
 * after BecomeReady, which plays one first action.
 */
#include "shell/game/title/CrosspromotionHelpers.h"

#include "services/parents_center/cross_promotion/QZCrossPromotion3.h"

namespace {

void MovePanel(CrosspromotionAction action) {
    QZCrossPromotion3& crossPromotion = QZCrossPromotion3::Instance();
    switch (action) {
    case CrosspromotionAction::Show: return crossPromotion.AnimateInInstantly();
    case CrosspromotionAction::Hide: return crossPromotion.AnimateOutInstantly();
    case CrosspromotionAction::AnimateIn: return crossPromotion.AnimateIn();
    case CrosspromotionAction::AnimatedOut: return crossPromotion.AnimateOut();
    case CrosspromotionAction::None: return;
    }
}

} // namespace

void IOddmereCPHelper::ChangeAction(CrosspromotionAction action) {
    // The exchange comes before the test of isReady, so a request made too early is still stored;
    // BecomeReady(currentAction) then plays the last one.
    if (std::exchange(currentAction, action) != action && isReady) MovePanel(action);
}

void IOddmereCPHelper::BecomeReady(CrosspromotionAction firstAction) {
    isReady = true;
    MovePanel(firstAction);
}
