/*
 * Turns the backend's JSON for the center into plain records. Read parses the text, strips null
 * members from the whole tree and passes the rest to Decode, which goes by the names given in the
 * Describe functions. Those names are all optional, so a missing one leaves the default of its
 * struct in place. Links can also come from the settings, through the Default functions and
 * SupportURL.
 */
#include "services/parents_center/center/QZMyCenterData.h"

#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/data/Type.h"
#include "services/backend/consent/QZPrivacyPolicy.h"

namespace {

std::string Setting(std::string_view name) {
    // Settings live under "myCenter.", so "supportPage" reads "myCenter.supportPage". A value of
    // blanks alone comes back empty.
    return std::string(Trim(Settings::Get(fmt::format("myCenter.{}", name)).TextOr()));
}

/// A null member reads as a missing one.
void DropNulls(Data& data) {
    if (data.IsMap()) {
        // Names are gathered first and removed after the loop, so that the map does not change
        // while it is being walked.
        std::vector<std::string> nulls;
        for (Data& member : data)
            if (member.IsNull())
                nulls.push_back(member.Key());
            else
                DropNulls(member);
        for (const std::string& name : nulls) data.Remove(name);
    } else if (data.IsList()) {
        // A null entry of a list keeps its place, since only members of maps are removed, but maps
        // within the list are still stripped.
        for (Data& entry : data) DropNulls(entry);
    }
}

} // namespace

void QZMyCenterAboutData::Describe(Type<QZMyCenterAboutData>& type) {
    using Self = QZMyCenterAboutData;
    type.Optional("brandIntroductionURL", &Self::brandIntroductionURL)
        .Optional("platformAppStorePackageName", &Self::platformAppStorePackageName)
        .Optional("appReviewURL", &Self::appReviewURL)
        .Optional("privacyURL", &Self::privacyURL)
        .Optional("newsletterURL", &Self::newsletterURL)
        .Optional("termOfServiceUrl", &Self::termOfServiceUrl)
        .Optional("howToDeleteAccountUrl", &Self::howToDeleteAccountUrl);
}

std::string QZMyCenterAboutData::PrivacyPolicyURL() {
    // The first answer is kept for the life of this record, even an empty one.
    if (!privacyPolicyURL) privacyPolicyURL = QZPrivacyPolicy::GetURL();
    return *privacyPolicyURL;
}

std::string QZMyCenterAboutData::DefaultTermOfServiceUrl() {
    return Setting("termsOfServicePage");
}

std::string QZMyCenterAboutData::DefaultHowToDeleteAccountUrl() {
    return Setting("accountDeletionGuide");
}

void QZMyCenterSupportData::Describe(Type<QZMyCenterSupportData>& type) {
    type.Optional("supportURL", &QZMyCenterSupportData::supportURL);
}

std::string QZMyCenterSupportData::SupportURL() const {
    // Blanks count as no address. A real address is returned untrimmed, so the support entry trims
    // it before use.
    return Trim(supportURL).empty() ? Setting("supportPage") : supportURL;
}

void QZMyCenterNewsPageSingleData::Describe(Type<QZMyCenterNewsPageSingleData>& type) {
    using Self = QZMyCenterNewsPageSingleData;
    type.Optional("websiteUrl", &Self::websiteUrl)
        .Optional("iconUrl", &Self::iconUrl)
        .Optional("parentsLockOnEnter", &Self::parentsLockOnEnter)
        .Optional("hideAfterVisit", &Self::hideAfterVisit)
        .Optional("excludeBasedOnInstalledApps", &Self::excludeBasedOnInstalledApps)
        .Optional("stickerTitle", &Self::stickerTitle)
        .Optional("stickerImageUrl", &Self::stickerImageUrl)
        .Optional("stickerEnable", &Self::stickerEnable)
        .Optional("speechBubbleText", &Self::speechBubbleText);
}

void QZMyCenterNewsPageData::Describe(Type<QZMyCenterNewsPageData>& type) {
    type.Optional("newsPageList", &QZMyCenterNewsPageData::newsPageList);
}

void QZMyCenterData::Describe(Type<QZMyCenterData>& type) {
    type.Optional("cmsDataVersion", &QZMyCenterData::cmsDataVersion)
        .Optional("aboutData", &QZMyCenterData::aboutData)
        .Optional("supportData", &QZMyCenterData::supportData)
        .Optional("newsPageData", &QZMyCenterData::newsPageData);
}

QZMyCenterData QZMyCenterData::Read(std::string_view json) {
    Data data = Json::Parse(json);
    // Has to come before Decode: {"supportData": null} becomes {} and the default record stays.
    DropNulls(data);
    return Decode<QZMyCenterData>(data);
}
