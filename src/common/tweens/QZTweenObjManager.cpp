/*
 * Plays an object's motions one at a time: the front of the queue stays there until it ends or is
 * stopped. Both ways meet in OnMotionFinished, which removes it and starts the next. Nothing
 * starts while the object is inactive; activation tries again.
 */
#include "common/tweens/QZTweenObjManager.h"

#include "common/tweens/QZTweenMotion.h"

void QZTweenObjManager::Describe(Type<QZTweenObjManager>& type) {
    type.Base<Component>();
}

void QZTweenObjManager::RunMotion(QZTweenMotionParams motionParams) {
    if (motionParams.motionType == QZTweenMotionType::NONE) return;
    tweenMotionStack.push_back(std::move(motionParams));
    RunStack();
}

void QZTweenObjManager::RunStack() {
    if (isRunning || tweenMotionStack.empty() || !IsActiveAndEnabled()) return;
    isRunning = true;
    motion = StartRoutine(Run(tweenMotionStack.front()));
}

Routine QZTweenObjManager::Run(QZTweenMotionParams motionParams) {
    co_await QZTweenMotion(Self(), motionParams);
    OnMotionFinished(true);
}

void QZTweenObjManager::OnMotionFinished(bool fireOnFinishedEvent) {
    motion.Cancel();
    isRunning = false;
    // Copied out because the pop destroys its holder. The flag is already cleared, so a callback
    // that queues a motion may start the queue itself, and RunStack below then does nothing.
    const Callback<> onMotionFinished = tweenMotionStack.front().onMotionFinished;
    tweenMotionStack.pop_front();
    if (fireOnFinishedEvent) onMotionFinished();
    RunStack();
}

void QZTweenObjManager::StopCurrent(bool fireOnFinishedEvent) {
    if (!tweenMotionStack.empty()) OnMotionFinished(fireOnFinishedEvent);
}

void QZTweenObjManager::StopAll(bool fireOnFinishedEvent) {
    if (tweenMotionStack.empty()) return;
    // The front stays for OnMotionFinished to pop; the callbacks of the others are never called.
    tweenMotionStack.resize(1);
    OnMotionFinished(fireOnFinishedEvent);
}
