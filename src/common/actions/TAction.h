#pragma once

#include "engine/Prelude.h"

/// A step of behaviour that is started, advanced by its owner and ends. By itself it does nothing and never ends.
class TAction : public Component {
public:
    static void Describe(Type<TAction>& type);

    void Init();
    void StartAction();
    void ActionEnd();
    void InterruptAction();
    /// Makes an ended action startable again.
    void Reset();
    virtual void CustomUpdate() {}

    bool IsActionEnd() const { return isActionEnd; }
    bool IsActionRunning() const { return isActionRunning; }

    Event<> actionStartEvent;
    Event<> actionEndEvent;

protected:
    virtual void InitImplementation() {}
    virtual void StartActionImplementation() {}
    virtual void InterruptActionImplementation() {}
    virtual void ActionEndImplementation() {}
    virtual void ResetImplementation() {}

private:
    bool isActionEnd = false;
    bool isActionRunning = false;
    bool initialized = false;
};

/// An action made of others.
class ActionGroup : public TAction {
public:
    static void Describe(Type<ActionGroup>& type);

    void AddAction(Ref<TAction> action);
    void CleanActionsList() { actions.clear(); }

protected:
    ActionGroup() = default;

    void InitImplementation() override { ForEachAction(&TAction::Init); }
    void ResetImplementation() override { ForEachAction(&TAction::Reset); }
    void ForEachAction(void (TAction::*step)()) const;

    std::vector<Ref<TAction>> actions;
};

/// Runs its actions one after another. With none it never ends.
class SequenceAction : public ActionGroup {
public:
    static void Describe(Type<SequenceAction>& type);

    void CustomUpdate() override;

private:
    void InitImplementation() override;
    void StartActionImplementation() override;
    void ResetImplementation() override;

    int currentExcuteIndex = -1;
};

/// Runs its actions side by side, and ends one update after the last of them.
class CompositeAction : public ActionGroup {
public:
    static void Describe(Type<CompositeAction>& type);

    void CustomUpdate() override;

private:
    void StartActionImplementation() override { ForEachAction(&TAction::StartAction); }
};
