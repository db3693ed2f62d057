#pragma once

#include "engine/Prelude.h"

class Camera;

/// Keeps its object inside a box.
class KeepInSquareArea : public Component {
public:
    static void Describe(Type<KeepInSquareArea>& type);

    void KeepInSquare();

    /// After every check, whether or not the object had to move.
    Event<Ref<KeepInSquareArea>> OnPositionCorrect;

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool local = false;
    Vec3 worldCenter{0};
    Vec3 size{0};
    bool doOnFixedUpdate = true;
    bool doOnLateUpdate = true;
    bool doOnUpdate = false;
};

/// Moves its object sideways, once, to keep its place between the edges of a screen of any shape.
class ScreenAlign : public Component {
public:
    NESTED_ENUM(Mode, RelativeToScreenSizeBased, DistanceToEdgeBased);

    static void Describe(Type<ScreenAlign>& type);

    void Align();

    void OnCreated() override;

private:
    void DisableAfterSetPosition() { SetEnabled(false); }

    Ref<Camera> cameraToAlignTo;
    bool manualAlignment = false;
    Mode mode = Mode::DistanceToEdgeBased;
    /// The screen that the object was placed on.
    float oldScreenWidth = 1024;
    float oldScreenHeight = 768;
    /// A share of the screen's width.
    float distanceFromLeftEdge = 0.5f;
};

/// Where the corners of a screen of another shape, and of this one's height, would lie in the world.
struct AspectRatioData {
    AspectRatioData(int width, int height, std::string name, const Camera& camera);

    Vec3 lb, rb, lt, rt;
    float aspectratio;
    std::string name;
};

/// A layout aid on a camera: works out the edges of screens such as "1024x768" or "16:9".
class AspectRatioHelper : public Component {
public:
    static void Describe(Type<AspectRatioHelper>& type);

    void ReadData();
    const std::vector<AspectRatioData>& Outlines() const { return data; }
    Color ColorOf(const AspectRatioData& outline) const { return aspects.at(outline.aspectratio); }

    void OnFrame() override { ReadData(); }

private:
    std::vector<std::string> Resolutions;
    std::vector<AspectRatioData> data;
    std::map<float, Color> aspects;
};

/// Has no effect; it only lets data that names it load.
class KeepInScreen : public Component {
public:
    static void Describe(Type<KeepInScreen>& type) { type.Base<Component>(); }
};
