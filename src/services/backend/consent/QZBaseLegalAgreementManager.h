#pragma once

#include "services/backend/consent/QZBaseLegalAgreementStatus.h"
#include "services/backend/consent/QZBasePrivacyPolicyController.h"
#include "services/backend/consent/QZPrivacyPolicy.h"

/// Decides, before any module starts, whether a parent has to agree to the privacy policy, and asks.
class QZBaseLegalAgreementManager : public Tracked {
public:
    static QZBaseLegalAgreementManager& Instance() { return RunValue<QZBaseLegalAgreementManager>(); }

    /// Answers once: after Initialize, the policy's fetch and, where it is needed, the parent's agreement.
    /// It replaces a check that is still waiting.
    static void HandleLegalCheck(Callback<QZBaseLegalAgreementStatus> callback);
    static bool HasDeclinedAgreement();
    static const QZPrivacyPolicyData& PrivacyPolicyData() { return QZPrivacyPolicy::CurrentData(); }

    /// Starts the policy's fetch.
    void Initialize();

    Event<> OnGameAccessAllowed;

private:
    void HandleOnFetchCompleted(const QZPrivacyPolicyData& data);
    void HandleOnGameAccessAllowed(bool agree);
    void CheckLegalLegalAgreementStatus();
    void Report(QZBaseLegalAgreementStatus status);

    QZBasePrivacyPolicyController controller;
    /// While a check waits for its answer.
    std::optional<Callback<QZBaseLegalAgreementStatus>> onChecked;
    bool isInitialized = false;
};
