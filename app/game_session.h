#pragma once

#include "engine/content_files.h"
#include "engine/font_warm_up.h"
#include "engine/runtime.h"
#include "services/content_loader.h"
#include "services/game_content.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// How the game names itself: the program (and so its settings folder), and its window.
inline const QString kProgramName = QStringLiteral("element-quiz");
inline const QString kDisplayName = QStringLiteral("Element Quiz");
// The environment variable that may name the settings folder.
inline constexpr auto kSettingsFolderVariable = "ELEMENT_QUIZ_SETTINGS_DIR";

// One run of the game, from the first content file read to the last frame. The program, the
// tests and the benchmark all start the game through it, so its start is the player's. Its
// members are made in the order of the start and go in the reverse order.
class GameSession {
public:
    struct Options {
        // Empty: $ELEMENT_QUIZ_SETTINGS_DIR, else the user's application data folder.
        QString settingsFolder;
        // Nothing on the disk changes: a maintainer's check.
        bool readOnlySettings = false;
        // Empty: the content compiled into the program.
        QString contentFolder;
        bool sound = true;
        std::optional<std::uint32_t> randomSeed;
        ContentLoader::PictureCheck pictures = ContentLoader::PictureCheck::Structure;
        // Whether the work meant for threads of its own gets them: the platform's fact,
        // which a test may overrule.
        bool threads = engine::buildHasThreads();
    };

    // Starts the font scan and the content reading, then makes the platform (settings,
    // window, QML engine) with the content handed to the screens.
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The content's problems found so far; all of them once start() or finishContent() has
    // returned.
    const QStringList& problems() const { return problems_; }
    // Builds the first screen, then waits for the rest of the content checks. False on
    // broken content (see problems()) or a broken screen (after the runtime's fatalError).
    bool start(const QString& firstScreen);
    // Waits for the content checks still running; gives every problem found.
    const QStringList& finishContent();

    engine::Runtime& runtime() { return *runtime_; }
    GameContent& content() { return content_; }
    const engine::ContentFiles& files() const { return files_; }

private:
    engine::FontWarmUp fonts_;
    engine::ContentFiles files_;
    ContentLoader loader_;
    GameContent content_;
    QStringList problems_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// The content of a folder (or the content compiled in), read and checked as a start does,
// without starting anything else.
class LoadedContent {
public:
    explicit LoadedContent(
        const QString& contentFolder = QString(),
        ContentLoader::PictureCheck pictures = ContentLoader::PictureCheck::Structure);
    const QStringList& problems() const { return problems_; }
    const ContentCatalog& catalog() const { return loader_.catalog(); }

private:
    engine::ContentFiles files_;
    ContentLoader loader_;
    QStringList problems_;
};
