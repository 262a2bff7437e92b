#pragma once

#include "services/screens.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

// How the player or a maintainer asked the game to start.
struct StartOptions {
    QString firstScreen = screens::kLanguageMenu;
    QString settingsFolder;
    QString contentFolder;
    std::optional<int> questionCount;
    QSize windowSize{1170, 540};
    bool sound = true;
    std::optional<std::uint32_t> randomSeed;
    // Read the content and build every screen, then quit: a maintainer's check.
    bool checkOnly = false;
};

// What the command line gets without a window: the help, the version, or a mistake in the
// game's own options, printed before the application object connects to the window system
// (so a machine with no display answers them too). Nothing when the game is to start.
struct EarlyAnswer {
    QString text;
    int exitCode = 0;
};
std::optional<EarlyAnswer> answerBeforeWindow(const QStringList& arguments);

// Reads the command line; on a bad option gives the message to show and no options.
std::optional<StartOptions> parseStartOptions(const QStringList& arguments, QString* error);

// The exit status of a game that ends with progress it could not save (a quit signal or the
// window's close button as any other end); stderr says what and why.
inline constexpr int kNotSavedStatus = 3;

// Opens the window on the first screen and runs the game; gives the process exit code.
int runGame(const StartOptions& options);
