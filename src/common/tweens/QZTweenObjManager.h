#pragma once

#include "common/tweens/QZTweenMotionParams.h"

/// An object's queue of motions; its first tween adds it.
class QZTweenObjManager : public Component {
public:
    static void Describe(Type<QZTweenObjManager>& type);

    void RunMotion(QZTweenMotionParams motionParams);
    /// Ends the running motion where it is and starts the next.
    void StopCurrent(bool fireOnFinishedEvent = false);
    void StopAll(bool fireOnFinishedEvent = false);
    bool IsRunning() const { return isRunning; }

    void OnActivated() override { RunStack(); }
    void OnDeactivated() override { StopAll(); }

private:
    void RunStack();
    Routine Run(QZTweenMotionParams motionParams);
    void OnMotionFinished(bool fireOnFinishedEvent);

    /// The first is the one that runs.
    std::deque<QZTweenMotionParams> tweenMotionStack;
    Pending motion;
    bool isRunning = false;
};
