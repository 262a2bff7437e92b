#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

// How the player or a maintainer asked the game to start.
struct StartOptions {
    QString firstScreen = QStringLiteral("LanguageMenu");
    QString settingsFolder;
    QString contentFolder;
    std::optional<int> questionCount;
    QSize windowSize{1170, 540};
    bool sound = true;
    std::optional<std::uint32_t> randomSeed;
    // Read the content and build every screen, then quit: a maintainer's check.
    bool checkOnly = false;
};

// Reads the command line; on a bad option gives the message to show and no options.
std::optional<StartOptions> parseStartOptions(const QStringList& arguments, QString* error);

// Opens the window on the first screen and runs the game; gives the process exit code.
int runGame(const StartOptions& options);
