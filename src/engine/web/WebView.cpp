/*
 * Shows web pages inside the interface by steering a browser object that a shared factory makes.
 * Commands leave through Send; answers come back when OnFrame drains notices into Handle, which
 * updates the state and raises events. There may be no browser, because no factory was given or
 * because it died, and commands are then dropped. Send starts a browser just once, so after a
 * death only Load, or Reload with a known address, brings up a new one.
 */
#include "engine/web/WebView.h"

#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/Url.h"

using Notice = BrowserNotice::Kind;

namespace {

/// The screen's short side in a page's own pixels, as on a small tablet.
constexpr float PageShortSide = 720;
constexpr float PixelsPerWheelNotch = 90;
/// A page that floods the game with notices does not stop its frames.
constexpr int MaxNoticesPerFrame = 64;
// Marks a failed script, where 0 means success, and an address that Load refuses.
constexpr int FailureCode = -1;

struct Browsers {
    WebView::BrowserFactory factory;
    bool areInspectable = false;
};
PerRun<Browsers> browsers;

} // namespace

void WebView::Describe(Type<WebView>& type) {
    type.Base<UIGraphic>().Derived("spinner", &WebView::spinner).Derived("spinnerLabel", &WebView::spinnerLabel);
}

void WebView::SetBrowserFactory(BrowserFactory factory) {
    browsers->factory = std::move(factory);
}

bool WebView::IsAvailable() {
    return bool(browsers->factory);
}

void WebView::EnableInspection() {
    browsers->areInspectable = true;
}

// Zeroing browserSize makes the next FitBrowser send a size, as a fitted one is at least 1 by 1.
// The stored user agent is repeated because a new browser has not been told it. wasStarted is set
// even without a factory, so Send does not try again for each command.
void WebView::StartBrowser() {
    wasStarted = true;
    if (!IsAvailable()) return;
    browser = browsers->factory(browsers->areInspectable);
    browserSize = Vec2(0);
    if (!userAgent.empty()) browser->Send({Command::SetUserAgent, userAgent});
}

void WebView::Send(const BrowserCommand& command) {
    if (!wasStarted) StartBrowser();
    if (browser) browser->Send(command);
}

// A refused address leaves the current page and url alone, and its error is raised in the next
// frame, not inside this call. A good one goes out after the size, so a new browser has its size
// before it loads.
void WebView::Load(const std::string& address) {
    if (!Url::Parse(address).IsWeb()) {
        CallNextFrame({this, [this, address] { OnPageError.Raise(FailureCode, address); }});
        return;
    }
    url = address;
    if (!browser) StartBrowser();
    FitBrowser();
    Send({Command::Load, url});
}

void WebView::Reload() {
    if (browser)
        Send({Command::Reload});
    else if (!url.empty())
        Load(url);
}

const std::string& WebView::UserAgent() {
    if (!wasStarted) StartBrowser();
    return userAgent;
}

void WebView::SetUserAgent(const std::string& text) {
    Send({Command::SetUserAgent, text});
    userAgent = text;
}

void WebView::RunScript(const std::string& script, Callback<const ScriptResult&> onResult) {
    // The browser's answer carries this id back, and Handle finds the callback by it. The check
    // for a browser comes after Send, which may have just started one.
    const int id = ++lastScriptId;
    Send({.kind = Command::RunScript, .text = script, .a = id});
    if (browser)
        runningScripts[id] = std::move(onResult);
    else
        CallNextFrame({this, [id, onResult] { onResult({id, "", FailureCode}); }});
}

void WebView::SetShown(bool shown) {
    isShown = shown;
    takesTouches = shown;
}

void WebView::OnFrame() {
    // The browser is tested in each round because a Gone notice resets it in Handle. A hidden view
    // drains its notices too, and skips only the sizing and input below.
    for (int i = 0; browser && i < MaxNoticesPerFrame; ++i) {
        const std::optional<BrowserNotice> notice = browser->Receive(picture);
        if (!notice) break;
        Handle(*notice);
    }
    if (!isShown) return;
    FitBrowser();
    ForwardWheelAndKeys();
}

void WebView::Handle(const BrowserNotice& notice) {
    switch (notice.kind) {
    case Notice::UserAgent:
        // A user agent set by the game wins over the one the browser reports.
        if (userAgent.empty()) userAgent = notice.text;
        break;
    case Notice::PageStarted:
        isLoading = true;
        // Follows links and redirects, so that Reload can bring a dead browser back to the latest
        // web address.
        if (Url::Parse(notice.url).IsWeb()) url = notice.url;
        OnPageStarted.Raise(notice.url);
        break;
    case Notice::PageFinished:
    case Notice::PageFailed:
        isLoading = false;
        (notice.kind == Notice::PageFinished ? OnPageFinished : OnPageError).Raise(notice.a, notice.url);
        break;
    case Notice::History:
        canGoBack = notice.a;
        canGoForward = notice.b;
        break;
    case Notice::Message: OnMessage.Raise(notice.text, notice.url); break;
    case Notice::ScriptResult:
        // The entry leaves the map before its callback runs, so the callback may start another
        // script. An unknown id is ignored.
        if (const auto script = runningScripts.extract(notice.a)) script.mapped()({notice.a, notice.text, notice.b});
        break;
    case Notice::CloseRequested: OnCloseRequested.Raise(); break;
    case Notice::ContentEnded:
    case Notice::Gone: HandleEnd(notice.kind == Notice::Gone); break;
    case Notice::Frame: break;
    }
}

// Scripts still waiting fail in both cases, but only a browser that is gone is dropped. The map is
// emptied before the callbacks run, so a script started by one of them is not failed by this loop.
// The last picture is kept and still drawn.
void WebView::HandleEnd(bool isBrowserGone) {
    isLoading = false;
    if (isBrowserGone) {
        browser.reset();
        canGoBack = canGoForward = false;
    }
    for (const auto& [id, onResult] : std::exchange(runningScripts, {})) onResult({id, "", FailureCode});
    OnProcessEnded.Raise();
}

void WebView::FitBrowser() {
    const Vec2 size = glm::clamp(glm::round(GetRect()->ScreenRect().Size()), Vec2(1), Vec2(Bitmap::MaxSide));
    // Without a browser the new size is not recorded. With one, exchange stores it, and an
    // unchanged size sends nothing.
    if (!browser || std::exchange(browserSize, size) == size) return;
    // A 1920 by 1080 screen gives 1080 / 720 = 1.5, sent as 150.
    const float zoom = std::min(Screen::Width(), Screen::Height()) / PageShortSide;
    Send({.kind = Command::Resize, .x = int(size.x), .y = int(size.y), .a = int(std::lround(zoom * 100))});
}

// The wheel counts only with the pointer over the view, while typing and keys go to the browser
// wherever the pointer is.
void WebView::ForwardWheelAndKeys() {
    if (Input::WheelDelta() != 0 && GetRect()->Contains(Input::PointerPosition()))
        Scroll(Input::PointerPosition(), {0, -Input::WheelDelta() * PixelsPerWheelNotch});
    if (!Input::TypedText().empty()) Send({Command::Type, Input::TypedText()});

    constexpr std::pair<Key, const char*> Keys[]{
        {Key::Enter, "Return"}, {Key::Backspace, "BackSpace"}, {Key::Delete, "Delete"}, {Key::Tab, "Tab"},
        {Key::Left, "Left"},    {Key::Right, "Right"},         {Key::Up, "Up"},         {Key::Down, "Down"}};
    for (const auto& [key, name] : Keys)
        if (Input::WasPressed(key)) Send({Command::PressKey, name});
}

BrowserCommand WebView::At(Command kind, Vec2 screenPoint) const {
    const Rect area = GetRect()->ScreenRect();
    // Screen y grows upwards, the browser's downwards from the top edge. In an area from (100, 50)
    // to (500, 350), the point (150, 300) becomes x = 50, y = 50.
    return {.kind = kind, .x = int(screenPoint.x - area.min.x), .y = int(area.max.y - screenPoint.y)};
}

void WebView::OnPointerClick(const PointerEvent& event) {
    Send(At(Command::Tap, event.position));
}

void WebView::Scroll(Vec2 screenPoint, Vec2 fingerStep) {
    BrowserCommand command = At(Command::Scroll, screenPoint);
    // Only x changes its sign, since the y axis is already flipped between the two. A drag of 20
    // right and 30 up gives a = -20, b = 30.
    command.a = -int(std::lround(fingerStep.x));
    command.b = int(std::lround(fingerStep.y));
    Send(command);
}

void WebView::Arrange() {
    if (spinner) spinner->SetActive(isShown && isLoading && spinnerText);
    if (spinnerLabel && spinnerText) spinnerLabel->SetText(*spinnerText);
}

void WebView::Draw(Painter& painter, const Placement& placement, Color tint) {
    if (isShown && !picture.IsEmpty()) painter.DrawBitmap(picture, GetRect()->LocalRect(), tint, placement);
}
