#include "services/parents_center/wechat/binding/QZWeChatMessages.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "shell/framework/modules/QZBaseModuleKeys.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace QZWeChatMessages {

namespace {

using Dictionary = std::map<std::string, std::string>;

Dictionary& LocalizedDictionary() {
    struct Holder {
        Dictionary texts{
            {BindingPageSkipButtonTextKey, BindingPageSkipButtonText},
            {BindingPageMessageTextKey, BindingPageMessageText},
            {BindingAccountButtonTextKey, BindingAccountButtonText},
            {UnbindingAccountButtonTextKey, UnbindingAccountButtonText},
            {BindingPageAccountBindingButtonTextKey, BindingPageAccountBindingButtonText},
            {BindingQRCodePageHeaderTextKey, BindingQRCodePageHeaderText},
            {BindingQRCodePageIntroductionTextKey, BindingQRCodePageIntroductionText},
            {BindingQRCodePageSafeTipMessageTextKey, BindingQRCodePageSafeTipMessageText},
            {BindingQRCodeTimeOutMessageTextKey, BindingQRCodeTimeOutMessageText},
            {BindingSuccessfulTextKey, BindingSuccessfulText},
            {BindingFailedTextKey, BindingFailedText},
            {UnbindingConfirmMessageTextKey, UnbindingConfirmMessageText},
            {UnbindingSuccessfulTextKey, UnbindingSuccessfulText},
            {UnbindingFailedTextKey, UnbindingFailedText},
            {AccountBindingKnownButtonTextKey, AccountBindingKnownButtonText},
            {AccountBindingOKButtonTextKey, AccountBindingOKButtonText},
            {AccountBindingCancelButtonTextKey, AccountBindingCancelButtonText},
            {BindingSuccessfulQRCodeIntroductionTextKey, BindingSuccessfulQRCodeIntroductionText},
            {BindingSuccessfulQRCodeScanFlowTextKey, BindingSuccessfulQRCodeScanFlowText},
            {BindingSuccessfulSaveQRCodeOpenAppButtonTextKey, BindingSuccessfulSaveQRCodeOpenAppButtonText},
            {AccountAlreadyBindTextKey, AccountAlreadyBindText}};
    };
    return RunValue<Holder>().texts;
}

} // namespace

const Dictionary& GetDictionary() {
    return LocalizedDictionary();
}

std::string GetLocalizedMessage(const std::string& key) {
    const Dictionary& texts = LocalizedDictionary();
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

void AddLocalizedMessageToDictionary(const std::string& referenceString) {
    Dictionary& texts = LocalizedDictionary();
    if (texts.contains(referenceString)) return;
    const std::string translated =
        QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZWeChat, referenceString);
    texts.emplace(referenceString, ReplaceAll(translated, "\\n", "\n"));
}

} // namespace QZWeChatMessages
