#include "shell/game/title/CrosspromotionHelpers.h"

namespace {

void MovePanel(CrosspromotionAction action) {
    // PENDING(QZCrossPromotion3): Show is AnimateInInstantly(), Hide AnimateOutInstantly(), AnimateIn AnimateIn(),
    // AnimatedOut AnimateOut(); None does nothing
}

} // namespace

void IOddmereCPHelper::ChangeAction(CrosspromotionAction action) {
    if (std::exchange(currentAction, action) != action && isReady) MovePanel(action);
}

void IOddmereCPHelper::BecomeReady(CrosspromotionAction firstAction) {
    isReady = true;
    MovePanel(firstAction);
}
