#pragma once

/// Tells a layer of the interface when the back key was pressed and let go while it was the one in front, so that one
/// press closes one layer: a layer that comes to the front between the press and the release stays. Ask it in every
/// frame.
class BackKeyLatch {
public:
    /// True in the frame of the release. The press and the release are then used up for the rest of the frame.
    bool WasReleased(bool isInFront);

private:
    bool isArmed = false;
};
