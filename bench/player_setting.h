#pragma once

// The machine as a player's: a sound server of the benchmark's own whose null sink plays
// like a sound card, and for the real-window figures a virtual X display on which Qt Quick
// draws with OpenGL in software (llvmpipe). Both live in temporary folders and end with
// the benchmark, so a user's own sound and desktop are never touched.

#include <QProcessEnvironment>
#include <QString>
#include <memory>

class PulseServer;
class VirtualDisplay;

namespace bench {

class PlayerSetting {
public:
    PlayerSetting();
    ~PlayerSetting();

    // Starts the sound server and points this process and its children at it; false with
    // the reason otherwise.
    bool startSound(QString* error);
    // Starts the virtual display for the real-window figures.
    bool startDisplay(QString* error);

    // Offscreen with the software renderer, as every other figure is taken.
    QProcessEnvironment offscreen() const;
    // A window on the virtual display, drawn with OpenGL.
    QProcessEnvironment realWindow() const;
    bool hasDisplay() const { return display_ != nullptr; }

private:
    std::unique_ptr<PulseServer> pulse_;
    std::unique_ptr<VirtualDisplay> display_;
};

} // namespace bench
