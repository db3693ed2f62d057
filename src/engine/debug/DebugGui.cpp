/*
 * Wraps Dear ImGui in a context of its own, fed with the game's input and drawn by its Painter.
 * RunFrame passes the controls in, runs the content between NewFrame and Render, and leaves draw
 * data that Draw turns into triangles. The control methods work on the library's current window,
 * so they belong inside the content given to RunFrame, mostly within Window. The library counts y
 * downwards and the callers upwards, so points are flipped on the way in and out.
 */
#include "engine/debug/DebugGui.h"

#include "engine/drawing/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <imgui.h>
#include <imgui_internal.h>

namespace {

constexpr float FontPixels = 13.f;
constexpr float ScreenHeightPerZoomStep = 720.f;
constexpr std::size_t MaxTypedBytes = 256;

float ScreenHeight() {
    return ImGui::GetIO().DisplaySize.y;
}

// At a screen height of 720, y 700 becomes 20. FromGui is the same flip, and both need DisplaySize
// to be set.
ImVec2 ToGui(Vec2 point) {
    return {point.x, ScreenHeight() - point.y};
}

Vec2 FromGui(ImVec2 point) {
    return {point.x, ScreenHeight() - point.y};
}

ImVec4 ToGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Closes what the library has opened, also when the content throws.
class Closing {
public:
    explicit Closing(void (*close)()) : close(close) {}
    // A copy would close the same thing twice.
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing() { close(); }

private:
    void (*close)();
};

Bitmap BuildFont(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.SizePixels = FontPixels;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    atlas.AddFontDefault(&config);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    // The multiplication repeats the coverage in all four bytes of the pixel: 0x80 becomes
    // 0x80808080.
    for (Bitmap::Pixel& pixel : bitmap.EditPixels()) pixel = *coverage++ * 0x01010101U;
    return bitmap;
}

} // namespace

DebugGui::DebugGui() : context(ImGui::CreateContext()) {
    // Creating a context does not make it current when another one already is.
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from saving window positions to a settings file.
    io.IniFilename = nullptr;
    // KeyMap says which slot of KeysDown holds a key. Mapping these keys to themselves lets
    // RunFrame use the library's own names as slots.
    io.KeyMap[ImGuiKey_Backspace] = ImGuiKey_Backspace;
    io.KeyMap[ImGuiKey_Enter] = ImGuiKey_Enter;
    font = std::make_unique<Bitmap>(BuildFont(*io.Fonts));
    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8.f, 6.f};
    // The library's larger default minimum would override small rectangles given to Window.
    style.WindowMinSize = {1.f, 1.f};
    style.Colors[ImGuiCol_WindowBg].w = 0.8f;
}

DebugGui::~DebugGui() {
    ImGui::DestroyContext(context);
}

void DebugGui::RunFrame(const Controls& controls, float deltaTime, const std::function<void()>& content) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {controls.screenSize.x, controls.screenSize.y};
    // Whole steps only, and never below 1: a height of 720 gives 1, 1080 gives 1.5 and so 2, 2160
    // gives 3.
    io.FontGlobalScale = std::max(1.f, std::round(controls.screenSize.y / ScreenHeightPerZoomStep));
    io.DeltaTime = deltaTime;
    // Needs the DisplaySize set above for the flip. -FLT_MAX is the library's sign for no pointer.
    io.MousePos = controls.pointer ? ToGui(*controls.pointer) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = controls.isPressed;
    io.MouseWheel = controls.wheel;
    io.KeysDown[ImGuiKey_Backspace] = controls.isBackspace;
    io.KeysDown[ImGuiKey_Enter] = controls.isEnter;
    io.AddInputCharactersUTF8(controls.typedText.c_str());
    ImGui::NewFrame();
    // Render also runs when the content throws, so the frame is ended before the next NewFrame.
    const Closing frame(ImGui::Render);
    content();
}

void DebugGui::Draw(Painter& painter) const {
    ImGui::SetCurrentContext(context);
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first frame has been rendered.
    if (!data) return;
    std::vector<Painter::Vertex> vertices;
    std::vector<int> indices;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        vertices.clear();
        for (const ImDrawVert& vertex : list->VtxBuffer)
            vertices.push_back({FromGui(vertex.pos),
                                std::bit_cast<std::array<std::uint8_t, 4>>(vertex.col),
                                {vertex.uv.x, vertex.uv.y}});
        // Indices count from the list's first vertex, as the constructor does not turn on the
        // library's vertex offsets. Plain shapes use the font's texture too, which has a white
        // spot for them.
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            indices.assign(first, first + command.ElemCount);
            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right, bottom with y down, so its bottom w gives the lower
            // corner. At a height of 720, y from 100 to 300 becomes 420 to 620.
            painter.PushClip({FromGui({clip.x, clip.w}), FromGui({clip.z, clip.y})});
            painter.DrawTriangles(&painter.TextureOf(*font), vertices, indices);
            painter.PopClip();
        }
    }
}

// Reads this object's context directly, so it does not depend on which one is current. An open
// drop-down list is a window of its own and counts as well.
bool DebugGui::Covers(Vec2 screenPoint) const {
    const ImVec2 point(screenPoint.x, context->IO.DisplaySize.y - screenPoint.y);
    return std::ranges::any_of(
        context->Windows, [&](const ImGuiWindow* window) { return window->Active && window->Rect().Contains(point); });
}

Rect DebugGui::Window(const std::string& id, const Rect& rect, bool isDraggable, const std::function<void()>& content) {
    // During a drag the library moves the window itself, and setting the position would hold it
    // back. Otherwise the caller's rectangle decides.
    const bool isBeingDragged = context->MovingWindow && context->MovingWindow->RootWindow->Name == id;
    if (!isBeingDragged) ImGui::SetNextWindowPos(ToGui(Vec2(rect.min.x, rect.max.y)));
    ImGui::SetNextWindowSize({rect.max.x - rect.min.x, rect.max.y - rect.min.y});
    ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | (isDraggable ? 0 : ImGuiWindowFlags_NoMove));
    const Closing window(ImGui::End);
    content();
    // Compares top left corners. If the one of {100, 200} to {300, 500} is dragged 10 right and 20
    // down, `moved` is (10, -20) and the result {110, 180} to {310, 480}.
    const Vec2 moved = FromGui(ImGui::GetWindowPos()) - Vec2(rect.min.x, rect.max.y);
    return isBeingDragged ? Rect{rect.min + moved, rect.max + moved} : rect;
}

void DebugGui::ScrollArea(const std::string& id, bool scrollToEnd, const std::function<void()>& content) {
    // FLT_MAX is beyond any scroll range, which the other overload takes as a wish for the end.
    ScrollArea(id, scrollToEnd ? std::optional(FLT_MAX) : std::nullopt, content);
}

float DebugGui::ScrollArea(const std::string& id, std::optional<float> scrollTo, const std::function<void()>& content) {
    // Without NoMove, dragging the content would move the window instead of scrolling.
    ImGui::BeginChild(id.c_str(), {}, false, ImGuiWindowFlags_NoMove);
    const Closing area(ImGui::EndChild);
    content();
    // Judged by where the press began, so a drag goes on when the finger leaves the area, and one
    // begun elsewhere does not scroll it. A drag takes precedence over `scrollTo`.
    const bool isOverContent = ImGui::GetCurrentWindow()->InnerRect.Contains(context->IO.MouseClickedPos[0]);
    if (isOverContent && ImGui::IsMouseDragging(0))
        ImGui::SetScrollY(ImGui::GetScrollY() - context->IO.MouseDelta.y);
    else if (scrollTo && *scrollTo >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1.f);
    else if (scrollTo)
        ImGui::SetScrollY(std::max(0.f, *scrollTo));
    // A new scroll position takes effect only in the next frame, so the requested one is returned,
    // not GetScrollY.
    return scrollTo ? std::clamp(*scrollTo, 0.f, ImGui::GetScrollMaxY()) : ImGui::GetScrollY();
}

void DebugGui::SameLine() {
    ImGui::SameLine();
}

bool DebugGui::Label(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(color));
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    // A release after a drag is the end of scrolling, not a tap.
    return ImGui::IsItemHovered() && ImGui::IsMouseReleased(0) && !ImGui::IsMouseDragPastThreshold(0);
}

bool DebugGui::Button(const std::string& label, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(color));
    const bool isTapped = ImGui::Button(label.c_str());
    ImGui::PopStyleColor();
    return isTapped;
}

bool DebugGui::Button(const std::string& label, const ButtonStyle& style) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style.color));
    ImGui::PushButtonRepeat(style.repeats);
    ImGui::BeginDisabled(!style.isEnabled);
    const bool isTapped = ImGui::Button(label.c_str(), {style.width, 0});
    ImGui::EndDisabled();
    ImGui::PopButtonRepeat();
    ImGui::PopStyleColor();
    return isTapped && style.isEnabled;
}

bool DebugGui::Choice(const std::string& label, const std::vector<std::string>& options, int& selected) {
    // An index out of range shows an empty preview, and choosing any option then counts as a
    // change.
    const bool isValid = selected >= 0 && selected < int(options.size());
    if (!ImGui::BeginCombo(label.c_str(), isValid ? options[selected].c_str() : "", ImGuiComboFlags_HeightLarge))
        return false;
    const Closing combo(ImGui::EndCombo);
    bool isChanged = false;
    for (int i = 0; i < int(options.size()); ++i) {
        // Tells options with the same text apart.
        ImGui::PushID(i);
        if (ImGui::Selectable(options[i].c_str(), i == selected) && i != selected) {
            selected = i;
            isChanged = true;
        }
        ImGui::PopID();
    }
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(0))
        ImGui::SetScrollY(ImGui::GetScrollY() - context->IO.MouseDelta.y);
    return isChanged;
}

void DebugGui::SetFontSize(float pixels) {
    // The library multiplies font size, global scale and window scale. For 39 pixels at a global
    // scale of 2 the window scale is 39 / (13 * 2) = 1.5.
    ImGui::SetWindowFontScale(pixels / (FontPixels * context->IO.FontGlobalScale));
}

float DebugGui::LineHeight() const {
    return ImGui::GetTextLineHeightWithSpacing();
}

bool DebugGui::Toggle(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}

bool DebugGui::Slider(const std::string& label, float& value, float min, float max) {
    return ImGui::SliderFloat(label.c_str(), &value, min, max);
}

bool DebugGui::TextField(const std::string& label, std::string& text) {
    std::string buffer = text;
    // Room for 256 bytes, or for the whole text if it is longer, plus the closing zero: 10 bytes
    // get 257, 300 get 301.
    buffer.resize(std::max(text.size(), MaxTypedBytes) + 1);
    const bool isEntered =
        ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue);
    // Taken over on each call, not just on Enter; c_str cuts off the unused zeros.
    text = buffer.c_str();
    return isEntered;
}
