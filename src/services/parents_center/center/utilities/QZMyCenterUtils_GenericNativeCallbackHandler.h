#pragma once

#include "engine/Prelude.h"

/// The object to which a phone's plug-in sends its answers, by the object's name, which is unique to it.
class QZMyCenterUtils_GenericNativeCallbackHandler : public Component {
public:
    static constexpr std::string_view SuccessCallbackMethodName = "HandleOnSuccess";
    static constexpr std::string_view FailedCallbackMethodName = "HandleOnFailed";

    static void Describe(Type<QZMyCenterUtils_GenericNativeCallbackHandler>& type);
    /// On a new object, which it keeps for the rest of the run.
    static Ref<QZMyCenterUtils_GenericNativeCallbackHandler> Create();

    /// Renames the object, so that the plug-in can be told where to answer.
    void Initialize();
    const std::string& ObjectName() const { return Self()->Name(); }

    void HandleOnSuccess(const std::string& message) { OnSuccess.Raise(message); }
    void HandleOnFailed(const std::string& message) { OnFailed.Raise(message); }

    // With the plug-in's message.
    Event<const std::string&> OnSuccess;
    Event<const std::string&> OnFailed;
};
