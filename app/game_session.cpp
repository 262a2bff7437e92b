#include "game_session.h"

#include "engine/after_first_frame.h"
#include "engine/file_store.h"
#include "engine/platform_start.h"
#include "engine/screen_manager.h"
#include "services/language_in_use.h"
#include "services/languages.h"
#include "services/screens.h"
#include "services/settings_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

// The game's module, with its screens and content, is compiled in under qrc:/ElementQuiz.
const QString kCompiledContent = QStringLiteral(":/ElementQuiz/content");

// Where the sound output's library is: as installed, from the program's folder; else where
// the build made it (the tests and the benchmark). A browser build links it in.
QStringList soundLibraries() {
#if defined(ELEMENT_QUIZ_SOUND_LIBRARY_BUILT)
    return {QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral(ELEMENT_QUIZ_SOUND_LIBRARY_INSTALLED)),
            QStringLiteral(ELEMENT_QUIZ_SOUND_LIBRARY_BUILT)};
#else
    return {};
#endif
}

engine::RuntimeOptions runtimeOptions(const GameSession::Options& options) {
    engine::RuntimeOptions runtime;
    runtime.windowTitle = kDisplayName;
    runtime.applicationName = kProgramName;
    runtime.settingsVariable = QLatin1String(kSettingsFolderVariable);
    runtime.settingsFolder = options.settingsFolder;
    runtime.readOnlySettings = options.readOnlySettings;
    runtime.ownSettings = settings::isGameKey;
    runtime.screenFolder = QUrl(QStringLiteral("qrc:/ElementQuiz/content/screens/"));
    runtime.sourceRoot = QStringLiteral("qrc:/ElementQuiz/");
    runtime.screens = screens::kAll;
    runtime.sound = options.sound;
    runtime.soundLibraries = soundLibraries();
    runtime.randomSeed = options.randomSeed;
    runtime.threads = options.threads;
    return runtime;
}

} // namespace

GameSession::GameSession(const Options& options)
    // 1. The font database is filled on a thread of its own: the longest step of a start.
    : fonts_(options.threads), files_(kCompiledContent, options.contentFolder),
      loader_(files_, options.threads), content_(loader_.catalog(), files_) {
    // 2. The content every screen needs is read now; the question banks, the other languages'
    // own texts and the backdrop checks wait for the first screen.
    problems_ = loader_.begin(options.pictures);
    // 3. The platform, with the content handed to the screens as "GameContent" and the sounds
    // the check decoded handed to the mixer's cache.
    runtime_ = std::make_unique<engine::Runtime>(runtimeOptions(options));
    for (auto it = loader_.catalog().sounds.cbegin(); it != loader_.catalog().sounds.cend(); ++it)
        runtime_->clips().insert(files_.url(it.key()), it.value());
    runtime_->qmlEngine().rootContext()->setContextProperty(QStringLiteral("GameContent"),
                                                            &content_);
}

GameSession::~GameSession() = default;

bool GameSession::start(const QString& firstScreen) {
    if (!problems_.isEmpty()) return false;
    // The own texts of the player's language as stored now, which a menu's notice and its
    // spoken names use at once.
    const QString language = settings::storedLanguage(runtime_->store());
    // Without one, the notices speak the device's language (SaveNotice).
    problems_ +=
        loader_.readOwnTexts({language.isEmpty() ? languageOfLocale(QLocale()) : language});
    if (!problems_.isEmpty()) return false;
    // Its screens drawn with its face, whichever screen comes first.
    showScreensIn(language);
    // 4. The screens that read the question banks as they are built wait for them.
    if (screens::kReadingBanks.contains(firstScreen) && !finishContent().isEmpty()) return false;
    // 5. The first screen, built and started; the others are built ahead after its first
    // frame. A player with a stored language goes straight to its quiz menu, as the
    // language screen would send them, without that screen being made first.
    const bool languageKnown = firstScreen == screens::kLanguageMenu && !language.isEmpty();
    if (!runtime_->start(languageKnown ? screens::kGameMenu : firstScreen)) return false;
    // 6. The window opens only once the backdrops of the screen in front have passed.
    problems_ += loader_.checkBackdrops({runtime_->screens().currentName()});
    if (!problems_.isEmpty()) return false;
    if (loader_.finished()) return true;
    // 7. The rest, which the menus do not need for their first frame, once that frame is
    // out; a tap that comes sooner builds its screen after it.
    runtime_->screens().setBeforeNextBuild([this] { return finishAfterFirstFrame(); });
    engine::afterFirstFrame(runtime_->window(), runtime_.get(),
                            [this] { finishAfterFirstFrame(); });
    return true;
}

bool GameSession::finishAfterFirstFrame() {
    if (loader_.finished()) return problems_.isEmpty();
    if (finishContent().isEmpty()) return true;
    if (contentBroken_)
        contentBroken_(problems_);
    else
        qWarning("%s", qPrintable(problems_.join(QLatin1Char('\n'))));
    return false;
}

const QStringList& GameSession::finishContent() {
    if (!loader_.finished()) problems_ += loader_.finish();
    return problems_;
}

LoadedContent::LoadedContent(const QString& contentFolder, ContentLoader::PictureCheck pictures)
    : files_(kCompiledContent, contentFolder), loader_(files_, engine::buildHasThreads()) {
    problems_ = loader_.begin(pictures);
    problems_ += loader_.finish();
}
