#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(CrosspromotionAction, None = -1, Show, Hide, AnimateIn, AnimatedOut);

/// Moves the panel of the maker's other apps for the title. Until `Setup`, an action is only remembered.
class IOddmereCPHelper {
public:
    virtual ~IOddmereCPHelper() = default;

    virtual void Setup() = 0;
    /// The action that was asked for last is ignored.
    void ChangeAction(CrosspromotionAction action);

protected:
    void BecomeReady(CrosspromotionAction firstAction);

    CrosspromotionAction currentAction = CrosspromotionAction::None;

private:
    bool isReady = false;
};

/// Catches up with what was asked before it was ready.
class StartSceneCrosspromotionHelper : public IOddmereCPHelper {
public:
    void Setup() override { BecomeReady(currentAction); }
};

/// Begins with the panel hidden.
class CPDeluxeHelper : public IOddmereCPHelper {
public:
    void Setup() override { BecomeReady(CrosspromotionAction::Hide); }
};
