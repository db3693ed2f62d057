#pragma once

#include "engine/Prelude.h"
#include "shell/ui/BackKeyLatch.h"

class UIPressedColorButton;

/// One of the center's own short pages, which come with the game and show where no address of a page is set: the
/// terms, the privacy policy and the support page. It lies over everything until it is closed.
class QZMyCenterPackagedPage : public Component {
public:
    /// The templates "MyCenterPage/<name>".
    static constexpr std::string_view TermsOfService = "TermsOfService";
    static constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
    static constexpr std::string_view Support = "Support";

    static void Describe(Type<QZMyCenterPackagedPage>& type);
    /// The one that is open is closed first.
    static Ref<QZMyCenterPackagedPage> Open(std::string_view name);
    static Ref<QZMyCenterPackagedPage> Current();

    const std::string& Name() const { return name; }
    void Close();

    Event<> OnClosed;

    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<UIPressedColorButton> closeButton;
    std::string name;
    BackKeyLatch backKey;
};
