#pragma once

#include <optional>
#include <string>
#include <vector>

template <class T> class Type;

/// The links of the About page.
struct QZMyCenterAboutData {
    static void Describe(Type<QZMyCenterAboutData>& type);

    std::string brandIntroductionURL;
    /// With it, the review link goes through the store's own helper.
    std::string platformAppStorePackageName;
    std::string appReviewURL;
    /// Kept, though the privacy link uses the consent's page.
    std::string privacyURL;
    std::string newsletterURL;
    std::string termOfServiceUrl;
    std::string howToDeleteAccountUrl;

    /// The consent's privacy page, asked for once.
    std::string PrivacyPolicyURL();
    /// Settings, empty as packaged.
    static std::string DefaultTermOfServiceUrl();
    static std::string DefaultHowToDeleteAccountUrl();

private:
    std::optional<std::string> privacyPolicyURL;
};

struct QZMyCenterSupportData {
    static void Describe(Type<QZMyCenterSupportData>& type);

    /// The backend's, else the setting, which is empty as packaged.
    std::string SupportURL() const;

    std::string supportURL;
};

/// One news item: a picture on the title that opens a page.
struct QZMyCenterNewsPageSingleData {
    static void Describe(Type<QZMyCenterNewsPageSingleData>& type);

    std::string websiteUrl;
    std::string iconUrl;
    bool parentsLockOnEnter = true;
    /// Gone for the rest of the run once its page was opened.
    bool hideAfterVisit = false;
    /// Left out when every one of these apps is installed.
    std::vector<std::string> excludeBasedOnInstalledApps;
    std::string stickerTitle;
    std::string stickerImageUrl;
    bool stickerEnable = false;
    std::string speechBubbleText;
};

struct QZMyCenterNewsPageData {
    static void Describe(Type<QZMyCenterNewsPageData>& type);

    std::vector<QZMyCenterNewsPageSingleData> newsPageList;
};

/// The parents' center's section of the backend's data. What it leaves out, or gives as null, keeps its default.
struct QZMyCenterData {
    static void Describe(Type<QZMyCenterData>& type);
    /// Throws for what is no JSON or has a value of the wrong kind.
    static QZMyCenterData Read(std::string_view json);

    std::string cmsDataVersion;
    QZMyCenterAboutData aboutData;
    QZMyCenterSupportData supportData;
    QZMyCenterNewsPageData newsPageData;
};
