/*
 * Shows one packaged page at a time and holds it in a variable for the run. Open closes the page
 * before it, builds the new one from its template and records it; the close button and the back
 * key both lead to Close.
 */
#include "services/parents_center/center/QZMyCenterPackagedPage.h"

#include "shell/ui/UIPressedColorButton.h"

namespace {

constinit PerRun<Ref<QZMyCenterPackagedPage>> current;

} // namespace

void QZMyCenterPackagedPage::Describe(Type<QZMyCenterPackagedPage>& type) {
    type.Base<Component>().Required("closeButton", &QZMyCenterPackagedPage::closeButton);
}

Ref<QZMyCenterPackagedPage> QZMyCenterPackagedPage::Open(std::string_view pageName) {
    if (const auto open = Current()) open->Close();
    const auto page = Template::Get(fmt::format("MyCenterPage/{}", pageName)).Instantiate<QZMyCenterPackagedPage>();
    page->name = pageName;
    page->Self()->KeepAcrossScenes();
    *current = page;
    return page;
}

Ref<QZMyCenterPackagedPage> QZMyCenterPackagedPage::Current() {
    return *current;
}

void QZMyCenterPackagedPage::OnCreated() {
    closeButton->AddOnClickListener({this, &QZMyCenterPackagedPage::Close});
}

void QZMyCenterPackagedPage::OnFrame() {
    if (backKey.WasReleased(true)) Close();
}

void QZMyCenterPackagedPage::Close() {
    if (Self()->IsDoomed()) return;
    // Cleared before OnClosed is raised, so a listener may open another page without meeting this
    // one again.
    if (*current == this) *current = {};
    Self()->SetActive(false);
    Self()->Destroy();
    OnClosed.Raise();
}
