#pragma once

#include "common/events/QZBaseEventAggregator.h"

#include <map>
#include <string>

class Object;

// The life of a module. The text is its key.
struct OnModuleInitializedEvent : QZBaseEventBase<const std::string&> {};
struct OnModuleLaunchedEvent : QZBaseEventBase<const std::string&> {};
struct OnAllModulesInitializedEvent : QZBaseEventBase<> {};
struct OnUtilitiesAndModulesLaunchStartingEvent : QZBaseEventBase<> {};
struct OnUtilitiesAndModulesLaunchedEvent : QZBaseEventBase<> {};
/// With true it came on screen, with false it left.
struct OnModuleOnScreenEvent : QZBaseEventBase<const std::string&, bool> {};
struct OnModuleScreenRequestEvent : QZBaseEventBase<const std::string&> {};
struct OnModuleScreenGrantedEvent : QZBaseEventBase<const std::string&> {};
struct OnModuleScreenDeniedEvent : QZBaseEventBase<const std::string&> {};

// Fetching the backend's data.
struct OnDataFetchStartedEvent : QZBaseEventBase<> {};
struct OnDataFetchNotAllowedEvent : QZBaseEventBase<> {};
/// With the error code.
struct OnDataFetchFailureEvent : QZBaseEventBase<int> {};
struct OnDataReFetchRequestedEvent : QZBaseEventBase<> {};
struct OnDataFetchedEvent : QZBaseEventBase<> {};

// The sections of the answer, in the order in which they are handed out. The text is the section's JSON.
struct OnGameDataReceivedEvent : QZBaseEventBase<> {};
struct OnUpdaterReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnMyCenterDataReceivedEvent : QZBaseEventBase<const std::string&> {};
struct OnCPReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnCP3ReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnAccountReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnWeChatReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnReferralReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnPartnerReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnParentsLockDataEvent : QZBaseEventBase<const std::string&> {};
struct OnCustomGameReceiveDataEvent : QZBaseEventBase<const std::string&> {};
struct OnAllDataReceivedEvent : QZBaseEventBase<> {};

// The entries of the parents' center. The text is the service's id; then come its order and its UI object.
struct OnAllServicesCanEnable : QZBaseEventBase<> {};
struct OnAllServicesDisabled : QZBaseEventBase<> {};
struct OnPrimaryServiceInitialized : QZBaseEventBase<const std::string&, int, Ref<Object>> {};
/// The callback is for a click.
struct OnSecondaryServiceInitialized : QZBaseEventBase<const std::string&, int, Ref<Object>, Callback<>> {};
struct OnCustomSecondaryServiceInitialized : QZBaseEventBase<const std::string&, int, Ref<Object>> {};
struct OnServiceRemovalRequested : QZBaseEventBase<const std::string&> {};
struct OnServiceOpened : QZBaseEventBase<const std::string&> {};
struct OnServiceClosed : QZBaseEventBase<const std::string&> {};
struct OnServicesCanLoad : QZBaseEventBase<> {};
struct OnServicesCanUnload : QZBaseEventBase<> {};

// Binding a social account. The first text is the binder's SDK key; a request's second is the account token.
/// With the binder's localised texts.
struct OnAccountBindingEnabled : QZBaseEventBase<const std::string&, const std::map<std::string, std::string>&> {};
struct OnAccountBindingStatusRequested : QZBaseEventBase<const std::string&, const std::string&> {};
/// With whether it is bound.
struct OnAccountBindingStatusUpdated : QZBaseEventBase<const std::string&, bool> {};
struct OnAccountBindingRequested : QZBaseEventBase<const std::string&, const std::string&> {};
struct OnAccountBindingSDKNotInstalled : QZBaseEventBase<const std::string&> {};
struct OnAccountBindingQRCodeDataRequested : QZBaseEventBase<const std::string&, const std::string&> {};
/// With the time of expiry and the bytes of the image.
struct OnAccountBindingQRCodeDataLoaded : QZBaseEventBase<const std::string&, std::int64_t, const std::string&> {};
struct OnAccountBindingQRCodeDataRequestFailed : QZBaseEventBase<const std::string&> {};
/// With how often, and how far apart, the binding is polled after a scan.
struct OnAccountBindingScanQRCodeTimeLimitationDataLoaded : QZBaseEventBase<const std::string&, int, int> {};
struct OnAccountBindingCanceled : QZBaseEventBase<const std::string&> {};
/// With whether it succeeded, and a message.
struct OnAccountBindingComplete : QZBaseEventBase<const std::string&, bool, const std::string&> {};
struct OnAccountOpenSocialAppRequested : QZBaseEventBase<const std::string&> {};
struct OnAccountUnBindingRequested : QZBaseEventBase<const std::string&, const std::string&> {};
/// With whether it succeeded.
struct OnAccountUnBindingComplete : QZBaseEventBase<const std::string&, bool> {};

// The hidden test mode.
struct OnTestModeToggledEvent : QZBaseEventBase<bool> {};
struct OnTestModeHiddenEvent : QZBaseEventBase<> {};
