/*
 * Drives a WebKitGTK view from commands that arrive on a socket and answers with notices on the
 * same channel. The constructor builds the view, hooks its signals and watches the socket; each
 * wake-up then drains the waiting commands, which become view calls or made-up input events.
 * Pictures go another way: they overwrite one shared descriptor, so a new one is written only
 * after the game reports the last one taken. Handlers run on the GTK main loop, so the flags that
 * pause commands and pictures need no lock. They hold a raw pointer to the page, which must
 * therefore stay where it is while the loop runs.
 */
#include "OffscreenPage.h"

#include <cmath>
#include <glib-unix.h>
#include <memory>
#include <unistd.h>

namespace {

using Command = BrowserCommand::Kind;

/// Scrolls the innermost element under a point that can still move that way.
constexpr char ScrollFunction[] = R"((function (x, y, right, down) {
    for (let element = document.elementFromPoint(x, y); element; element = element.parentElement) {
        const style = getComputedStyle(element), before = [element.scrollLeft, element.scrollTop].join();
        if (!/auto|scroll/.test(style.overflowX + style.overflowY)) continue;
        element.scrollBy({left: right, top: down, behavior: 'instant'});
        if ([element.scrollLeft, element.scrollTop].join() != before) return;
    }
    scrollBy({left: right, top: down, behavior: 'instant'});
}))";

// Swapping makes the page the handler's first argument, ahead of the signal's own. The unary plus
// turns a lambda without captures into a function pointer. The cast hides the signature from the
// compiler, so the parameters must match the signal's by hand; trailing ones may be left out.
template <class Handler> void Connect(gpointer source, const char* signal, OffscreenPage* page, Handler handler) {
    g_signal_connect_swapped(source, signal, reinterpret_cast<GCallback>(+handler), page);
}

// Takes ownership of a GLib string and frees it. Null becomes an empty string.
std::string Taken(char* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

std::string OriginOf(const std::string& address) {
    WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(address.c_str());
    std::string text = Taken(webkit_security_origin_to_string(origin));
    webkit_security_origin_unref(origin);
    return text;
}

/// WebKit refuses a product with two slashes, so "Safari/605/app-1" becomes "Safari/605 App/app-1".
std::string ValidUserAgent(std::string text) {
    // Without a space, rfind gives npos and adding 1 wraps to 0, so the whole text is the last
    // product. In "Safari/605/app-1" the first slash is at 6 and the last at 10, so " App" goes in
    // at 10. "Safari/605" finds the same slash twice and stays as it is.
    const size_t lastProduct = text.rfind(' ') + 1, lastSlash = text.rfind('/');
    if (lastSlash != text.npos && text.find('/', lastProduct) < lastSlash) text.insert(lastSlash, " App");
    return text;
}

GdkSeat* Seat() {
    return gdk_display_get_default_seat(gdk_display_get_default());
}

} // namespace

OffscreenPage::OffscreenPage(const std::string& dataFolder, bool isSandboxed, bool isInspectable) {
    g_mkdir_with_parents(dataFolder.c_str(), 0700);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", dataFolder.c_str(), "base-cache-directory", dataFolder.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    // The sandbox applies to web processes as they start, so it has to be chosen before the view
    // exists.
    webkit_web_context_set_sandbox_enabled(context, isSandboxed);
    // Without this call WebKit keeps cookies in memory only, and they would be gone at the next
    // start.
    webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(context),
                                                 (dataFolder + "/cookies.txt").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_TEXT);
    Connect(context, "download-started", this,
            [](OffscreenPage*, WebKitDownload* download) { webkit_download_cancel(download); });

    view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_developer_extras(settings, isInspectable);
    webkit_settings_set_enable_fullscreen(settings, false);

    window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    // Connected before the window is shown, so that the first drawing already reaches the damage
    // handler.
    ConnectSignals();
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(GTK_WIDGET(view));
    // No window manager gives focus to an offscreen window, so a made-up focus event tells the
    // view that it is active and may take keys.
    GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
    focus->focus_change.in = true;
    // The GDK window exists only once the widget is shown. Freeing the event drops a reference to
    // it, hence the extra one taken here.
    focus->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    gtk_widget_send_focus_change(GTK_WIDGET(view), focus);
    gdk_event_free(focus);

    channel.Send(BrowserNotice{Notice::UserAgent, webkit_settings_get_user_agent(settings)});
    const auto onReadable = [](gint, GIOCondition, gpointer page) -> gboolean {
        static_cast<OffscreenPage*>(page)->ObeyCommands();
        return G_SOURCE_CONTINUE;
    };
    // Idle priority lets GTK's own events and redraws go ahead of the game's commands. The hang-up
    // condition wakes the loop when the game's end closes, so that ObeyCommands can quit.
    g_unix_fd_add_full(G_PRIORITY_DEFAULT_IDLE, BrowserChannel::SocketDescriptor, GIOCondition(G_IO_IN | G_IO_HUP),
                       onReadable, this, nullptr);
}

void OffscreenPage::ConnectSignals() {
    // Returning true tells WebKit that the request is dealt with, which keeps its default menu or
    // dialog from opening.
    for (const char* signal : {"context-menu", "script-dialog", "run-file-chooser", "run-color-chooser", "print",
                               "show-option-menu", "show-notification"})
        Connect(view, signal, this, [](OffscreenPage*) -> gboolean { return true; });
    Connect(view, "authenticate", this, [](OffscreenPage*, WebKitAuthenticationRequest* request) -> gboolean {
        webkit_authentication_request_cancel(request);
        return true;
    });

    Connect(window, "damage-event", this, [](OffscreenPage* page) -> gboolean {
        // Set before the call, so that a change drawn while the game still reads the last picture
        // is remembered until FrameTaken.
        page->hasNewPicture = true;
        page->SendPicture();
        return false;
    });
    Connect(view, "load-changed", this, [](OffscreenPage* page, WebKitLoadEvent event) { page->HandleLoad(event); });
    Connect(view, "load-failed", this, [](OffscreenPage* page, WebKitLoadEvent, char* url, GError* error) -> gboolean {
        // WebKit reports a load as finished even after it failed; this flag keeps HandleLoad from
        // reporting it a second time.
        page->hasLoadFailed = true;
        // A cancelled load, such as one that a newer load replaces, is no failure to tell the game
        // about.
        if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
            page->channel.Send(BrowserNotice{Notice::PageFailed, "", url ? url : "", error->code});
        // True keeps WebKit from showing an error page of its own.
        return true;
    });
    Connect(view, "decide-policy", this,
            [](OffscreenPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
                // The decision's class depends on its type: only a response carries a response
                // decision, while the other two types carry a navigation action.
                const bool isAllowed =
                    type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
                        ? page->AllowsResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision))
                        : page->AllowsNavigation(webkit_navigation_policy_decision_get_navigation_action(
                                                     WEBKIT_NAVIGATION_POLICY_DECISION(decision)),
                                                 type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
                (isAllowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
                return true;
            });
    Connect(webkit_web_view_get_back_forward_list(view), "changed", this, [](OffscreenPage* page) {
        page->channel.Send(BrowserNotice{Notice::History, "", "", webkit_web_view_can_go_back(page->view),
                                         webkit_web_view_can_go_forward(page->view)});
    });
    Connect(view, "close", this,
            [](OffscreenPage* page) { page->channel.Send(BrowserNotice{Notice::CloseRequested}); });
    Connect(view, "web-process-terminated", this,
            [](OffscreenPage* page) { page->channel.Send(BrowserNotice{Notice::ContentEnded}); });
}

// Reads until the channel is empty, since one wake-up may stand for several commands. A Clear
// stops the loop at once: with ClearCookies and Load both waiting, Load stays in the channel until
// the cookies are gone.
void OffscreenPage::ObeyCommands() {
    while (!isClearing) {
        const std::optional<BrowserCommand> command = channel.ReceiveCommand();
        if (command) {
            Obey(*command);
            continue;
        }
        // No command means either that none is waiting or that the channel has closed. Only the
        // second ends the main loop, and the program with it.
        if (!channel.IsOpen()) gtk_main_quit();
        return;
    }
}

void OffscreenPage::Obey(const BrowserCommand& command) {
    const char* text = command.text.c_str();
    switch (command.kind) {
    case Command::Load:
        // HandleLoad reports this address when the load starts, so it is set first.
        requestedAddress = command.text;
        webkit_web_view_load_uri(view, text);
        break;
    case Command::Reload:
        // Until a first page has been committed the view has nothing to reload, so the address
        // last asked for is loaded anew.
        if (committedAddress.empty() && !requestedAddress.empty())
            webkit_web_view_load_uri(view, requestedAddress.c_str());
        else
            webkit_web_view_reload(view);
        break;
    case Command::GoBack: webkit_web_view_go_back(view); break;
    case Command::GoForward: webkit_web_view_go_forward(view); break;
    case Command::SetUserAgent:
        webkit_settings_set_user_agent(webkit_web_view_get_settings(view), ValidUserAgent(command.text).c_str());
        break;
    case Command::Resize:
        gtk_widget_set_size_request(GTK_WIDGET(view), command.x, command.y);
        // The zoom arrives in percent: 150 becomes 1.5.
        webkit_web_view_set_zoom_level(view, command.a / 100.0);
        break;
    case Command::RunScript: RunScript(command.a, command.text); break;
    case Command::ClearCookies: Clear(WEBKIT_WEBSITE_DATA_COOKIES); break;
    case Command::CleanCache:
        Clear(WebKitWebsiteDataTypes(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE));
        break;
    case Command::SetContextMenu: break; // it would open outside the game's window
    case Command::Tap: Tap(command.x, command.y); break;
    case Command::Scroll: Scroll(command); break;
    case Command::Type: webkit_web_view_execute_editing_command_with_argument(view, "InsertText", text); break;
    case Command::PressKey: PressKey(command.text); break;
    case Command::FrameTaken:
        // Released first, because SendPicture returns early while it is set. However many changes
        // were drawn meanwhile, they go out as one picture.
        isGameReadingPicture = false;
        SendPicture();
        break;
    }
}

void OffscreenPage::Clear(WebKitWebsiteDataTypes types) {
    isClearing = true;
    // Runs when WebKit is done, whether or not the clearing succeeded. It must take up the
    // commands itself, as those held back may be followed by no others.
    const auto onCleared = [](GObject*, GAsyncResult*, gpointer self) {
        auto* page = static_cast<OffscreenPage*>(self);
        page->isClearing = false;
        page->ObeyCommands();
    };
    // A time span of 0 clears data of every age.
    webkit_website_data_manager_clear(webkit_web_view_get_website_data_manager(view), types, 0, nullptr, onCleared,
                                      this);
}

// The result comes later, in a callback, so the id travels with the page in a heap pair that the
// callback owns and frees. The game can thus match answers to scripts even when several are
// running.
void OffscreenPage::RunScript(int id, const std::string& script) {
    using Run = std::pair<OffscreenPage*, int>;
    const auto onDone = [](GObject* source, GAsyncResult* result, gpointer context) {
        const std::unique_ptr<Run> run(static_cast<Run*>(context));
        BrowserNotice notice{Notice::ScriptResult, "", "", run->second};
        GError* error = nullptr;
        if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
            // Undefined leaves the text empty. Objects and arrays go as JSON, anything else as
            // plain text, so a string arrives without quotes.
            if (!jsc_value_is_undefined(value))
                notice.text =
                    Taken(jsc_value_is_object(value) ? jsc_value_to_json(value, 0) : jsc_value_to_string(value));
            g_object_unref(value);
        } else {
            notice.text = error->message;
            notice.b = error->code;
            g_error_free(error);
        }
        run->first->channel.Send(notice);
    };
    // With no world name the script runs among the page's own scripts and sees their variables,
    // unlike the one in Scroll. The explicit length means that the text need not end at a zero
    // byte.
    webkit_web_view_evaluate_javascript(view, script.data(), gssize(script.size()), nullptr, nullptr, nullptr, onDone,
                                        new Run(this, id));
}

// Takes ownership of the event. It goes straight to the view, past the display's queue, so no real
// pointer or keyboard has to move.
void OffscreenPage::Deliver(GdkEvent* event, GdkDevice* device) {
    // gdk_event_free drops this reference.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(view))));
    gdk_event_set_device(event, device);
    gtk_widget_event(GTK_WIDGET(view), event);
    gdk_event_free(event);
}

void OffscreenPage::Tap(int x, int y) {
    // A press and a release at the same point make a click.
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        // GDK counts event times in milliseconds, the monotonic clock in microseconds.
        event->button.time = g_get_monotonic_time() / 1000;
        event->button.x = x;
        event->button.y = y;
        event->button.button = GDK_BUTTON_PRIMARY;
        Deliver(event, gdk_seat_get_pointer(Seat()));
    }
}

void OffscreenPage::Scroll(const BrowserCommand& command) {
    // The page counts in CSS pixels, which grow with the zoom. At 1.5 a distance of 300 is written
    // as 300*100/150, which is 200. Whole percentages keep decimal points, which std::to_string
    // writes by locale, out of the script.
    const std::string zoom = "*100/" + std::to_string(std::lround(webkit_web_view_get_zoom_level(view) * 100));
    std::string call = std::string(ScrollFunction) + "(";
    // The order is that of the function's parameters: the point, then the distance right and down.
    // JavaScript allows the comma left after the last argument.
    for (const int pixels : {command.x, command.y, command.a, command.b}) call += std::to_string(pixels) + zoom + ",";
    // In a world of its own, which the page's scripts cannot see.
    webkit_web_view_evaluate_javascript(view, (call + ")").c_str(), -1, "game", nullptr, nullptr, nullptr, nullptr);
}

void OffscreenPage::PressKey(const std::string& name) {
    const guint symbol = gdk_keyval_from_name(name.c_str());
    GdkKeymapKey* keys = nullptr;
    int count = 0;
    // A symbol may sit on several keys, of which the first is used, or on none, which leaves the
    // key code 0. The list is GLib's to allocate and ours to free.
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), symbol, &keys, &count);
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.keyval = symbol;
        event->key.hardware_keycode = count > 0 ? keys[0].keycode : 0;
        Deliver(event, gdk_seat_get_keyboard(Seat()));
    }
    g_free(keys);
}

std::string OffscreenPage::Address() const {
    // Null until something has been loaded.
    const char* address = webkit_web_view_get_uri(view);
    return address ? address : "";
}

void OffscreenPage::HandleLoad(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        hasLoadFailed = false;
        channel.Send(BrowserNotice{Notice::PageStarted, "", requestedAddress});
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        // Until this moment the old page is still the one that runs, so messages are credited to
        // its address and frames are measured against it.
        committedAddress = Address();
    } else if (event == WEBKIT_LOAD_FINISHED && !hasLoadFailed) {
        WebKitWebResource* document = webkit_web_view_get_main_resource(view);
        WebKitURIResponse* response = document ? webkit_web_resource_get_response(document) : nullptr;
        // Without a response the status is 0, which counts as finished. A 404 arrives as a
        // completed load, so it is turned into PageFailed here.
        const int status = response ? int(webkit_uri_response_get_status_code(response)) : 0;
        channel.Send(BrowserNotice{status >= 400 ? Notice::PageFailed : Notice::PageFinished, "", Address(), status});
    }
}

bool OffscreenPage::AllowsNavigation(WebKitNavigationAction* action, bool isNewWindow) {
    const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const char* peeked = g_uri_peek_scheme(url.c_str());
    const std::string_view scheme = peeked ? peeked : "";
    // A redirect is the word of whichever server was asked, not of the page.
    if (scheme == Browser::MessageScheme && !webkit_navigation_action_is_redirect(action))
        channel.Send(BrowserNotice{Notice::Message, url, committedAddress});

    const bool isWeb = scheme == "http" || scheme == "https";
    if (isWeb) requestedAddress = url;
    // A link meant for a new window opens in this view instead, while the false returned below
    // stops the window. That load comes back through this method as an ordinary navigation.
    if (isNewWindow && isWeb) webkit_web_view_load_uri(view, url.c_str());
    return !isNewWindow && (isWeb || scheme == "about");
}

bool OffscreenPage::AllowsResponse(WebKitResponsePolicyDecision* decision) const {
    // Checked before anything else, so it holds for the page itself too: a type that WebKit cannot
    // show would otherwise turn into a download.
    if (!webkit_response_policy_decision_is_mime_type_supported(decision)) return false;
    if (webkit_response_policy_decision_is_main_frame_main_resource(decision)) return true;
    // WebKit does not say which frame sends a message, so a frame of another origin could speak for the page.
    return OriginOf(webkit_uri_response_get_uri(webkit_response_policy_decision_get_response(decision))) ==
           OriginOf(committedAddress);
}

void OffscreenPage::SendPicture() {
    cairo_surface_t* drawn = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window));
    // Returning here leaves hasNewPicture as it was, so a picture that cannot go now is sent by a
    // later damage event or FrameTaken.
    if (!hasNewPicture || isGameReadingPicture || !drawn || committedAddress.empty()) return;
    const int width = gtk_widget_get_allocated_width(window), height = gtk_widget_get_allocated_height(window);
    // Painting into an image surface gives plain memory that can be written out, whatever kind of
    // surface GTK drew on.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* canvas = cairo_create(image);
    cairo_set_source_surface(canvas, drawn, 0, 0);
    cairo_paint(canvas);
    cairo_destroy(canvas);
    cairo_surface_flush(image);

    // Rows of this format have no padding, so the picture is one solid block. Widening the first
    // factor keeps the whole product out of int.
    const ssize_t bytes = ssize_t(width) * height * BrowserChannel::BytesPerPixel;
    // Each picture overwrites the last from offset 0, which is why the game must have finished
    // reading. The notice goes out only once all bytes are in place; after a short write the flags
    // stay, and the next damage event tries again.
    if (::pwrite(BrowserChannel::PictureDescriptor, cairo_image_surface_get_data(image), bytes, 0) == bytes) {
        hasNewPicture = false;
        isGameReadingPicture = true;
        channel.Send(BrowserNotice{Notice::Frame, "", "", width, height});
    }
    cairo_surface_destroy(image);
}
