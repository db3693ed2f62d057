#include "services/backend/updater/QZUpdaterData.h"

#include "services/backend/updater/QZUpdater.h"

namespace {

bool ValidateAlertContent(const QZUpdaterData::AlertData& alert) {
    const auto isSet = [](const std::string& text, std::string_view warning) {
        if (Trim(text).empty()) QZUpdaterLog.Warning("{}", warning);
        return !Trim(text).empty();
    };
    isSet(alert.title, "Title is not set.");
    isSet(alert.message, "Message text is not set.");
    isSet(alert.buttonOkay, "Okay button text is not set.");
    isSet(alert.buttonCancel, "Cancel button text is not set.");
    return isSet(alert.appStoreUrl, "App Store URL is missing.");
}

} // namespace

void QZUpdaterData::AlertData::Describe(Type<AlertData>& type) {
    type.Optional("title", &AlertData::title)
        .Optional("message", &AlertData::message)
        .Optional("buttonOkay", &AlertData::buttonOkay)
        .Optional("buttonCancel", &AlertData::buttonCancel)
        .Optional("hasTwoButtons", &AlertData::hasTwoButtons)
        .Optional("isRequired", &AlertData::isRequired)
        .Optional("appStoreUrl", &AlertData::appStoreUrl);
}

void QZUpdaterData::Describe(Type<QZUpdaterData>& type) {
    type.Optional("core", &QZUpdaterData::core)
        .Optional("gameCustomisable", &QZUpdaterData::gameCustomisable)
        .Optional("cmsDataVersion", &QZUpdaterData::cmsDataVersion);
}

bool QZUpdaterDataValidator::ValidateCoreData(const QZUpdaterData& data) {
    QZUpdaterLog.Info("Validating core data.");
    return ValidateAlertData(data.core);
}

bool QZUpdaterDataValidator::ValidateGameCustomisableData(const QZUpdaterData& data) {
    QZUpdaterLog.Info("Validating game customisable data.");
    return ValidateAlertData(data.gameCustomisable);
}

bool QZUpdaterDataValidator::ValidateAlertData(const QZUpdaterData::AlertData& alert) {
    const bool isValid = ValidateAlertContent(alert);
    QZUpdaterLog.Info("Validation complete.");
    return isValid;
}
