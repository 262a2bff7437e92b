#pragma once

#include <QString>

namespace engine {

class ScreenLoader {
public:
    virtual ~ScreenLoader() = default;
    // Asks for the screen of that name; the switch happens after the caller has returned.
    virtual void load(const QString& name) = 0;
    // Runs the frame step now, so that the time it counts reaches the present: for a rule
    // that reads it between steps (see FrameClock).
    virtual void catchUpFrame() {}
};

} // namespace engine
