#include "services/parents_center/center/utilities/QZMyCenterUtils_GenericNativeCallbackHandler.h"

namespace {

using Handler = QZMyCenterUtils_GenericNativeCallbackHandler;

constinit PerRun<int> handlersMade;

} // namespace

void Handler::Describe(Type<Handler>& type) {
    type.Base<Component>()
        .Action("HandleOnSuccess", &Handler::HandleOnSuccess)
        .Action("HandleOnFailed", &Handler::HandleOnFailed);
}

Ref<Handler> Handler::Create() {
    const auto handler = Object::Create("")->Add<Handler>();
    handler->Initialize();
    return handler;
}

void Handler::Initialize() {
    Self()->KeepAcrossScenes();
    Self()->SetName(fmt::format("{}_{}", ClassName(typeid(*this)), ++*handlersMade));
}
