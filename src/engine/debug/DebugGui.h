#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Bitmap;
class Painter;
struct ImGuiContext;

/// Immediate-mode controls for testers' panels: each call lays a control out and answers what was done to it.
/// Rectangles are in screen pixels, y up. Two controls of one label in a window are told apart by "Label##anything".
class DebugGui {
public:
    struct Controls {
        Vec2 screenSize{};
        /// Where the finger is, when there is one.
        std::optional<Vec2> pointer;
        bool isPressed = false;
        std::string typedText;
        bool isBackspace = false;
        bool isEnter = false;
        /// Steps of the mouse wheel, up positive.
        float wheel = 0;
    };
    struct ButtonStyle {
        Color color = Color::White();
        /// In pixels; 0 fits the label.
        float width = 0;
        bool isEnabled = true;
        /// Answers true again and again while it is held.
        bool repeats = false;
    };

    DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;
    ~DebugGui();

    /// Runs `content`, which opens windows, as one frame.
    void RunFrame(const Controls& controls, float deltaTime, const std::function<void()>& content);
    /// Draws the last frame.
    void Draw(Painter& painter) const;
    /// Whether a window of the last frame lies at this point.
    bool Covers(Vec2 screenPoint) const;

    /// Returns the window's rectangle, to be passed in again next frame if the window is draggable.
    Rect Window(const std::string& id, const Rect& rect, bool isDraggable, const std::function<void()>& content);
    /// Fills the rest of the window and scrolls by dragging.
    void ScrollArea(const std::string& id, bool scrollToEnd, const std::function<void()>& content);
    /// The same, scrolled first to `scrollTo` (clamped to the content) when given. Returns where it is scrolled to.
    float ScrollArea(const std::string& id, std::optional<float> scrollTo, const std::function<void()>& content);
    /// Puts the next control beside the last instead of under it.
    void SameLine();
    /// Returns whether it was tapped. Long lines wrap.
    bool Label(const std::string& text, Color color = Color::White());
    bool Button(const std::string& label, Color color = Color::White());
    bool Button(const std::string& label, const ButtonStyle& style);
    /// A drop-down list. Returns whether another option was chosen.
    bool Choice(const std::string& label, const std::vector<std::string>& options, int& selected);
    /// Returns whether the value changed.
    bool Toggle(const std::string& label, bool& value);
    bool Slider(const std::string& label, float& value, float min, float max);
    /// Returns whether Enter was pressed in it.
    bool TextField(const std::string& label, std::string& text);
    /// The size of the text in the present window from now on, in pixels.
    void SetFontSize(float pixels);
    /// A line of text with its spacing, in pixels.
    float LineHeight() const;

private:
    ImGuiContext* context;
    std::unique_ptr<Bitmap> font;
};
