#pragma once

#include "engine/Prelude.h"

/// The update alert's section of the backend's data.
struct QZUpdaterData {
    struct AlertData {
        static void Describe(Type<AlertData>& type);

        std::string title;
        std::string message;
        std::string buttonOkay;
        std::string buttonCancel;
        bool hasTwoButtons = false;
        /// The app quits after the dialog.
        bool isRequired = false;
        std::string appStoreUrl;
    };

    static void Describe(Type<QZUpdaterData>& type);

    /// The framework shows this one.
    AlertData core;
    /// The game may show this one in its own way.
    AlertData gameCustomisable;
    std::string cmsDataVersion;
};

namespace QZUpdaterDataValidator {

bool ValidateCoreData(const QZUpdaterData& data);
bool ValidateGameCustomisableData(const QZUpdaterData& data);
/// Missing texts are warned of; only a missing store address makes the alert invalid.
bool ValidateAlertData(const QZUpdaterData::AlertData& alert);

} // namespace QZUpdaterDataValidator
