#include "game_session.h"

#include "services/screens.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The game's module, with its screens and content, is compiled in under qrc:/ElementQuiz.
const QString kCompiledContent = QStringLiteral(":/ElementQuiz/content");

engine::RuntimeOptions runtimeOptions(const GameSession::Options& options) {
    engine::RuntimeOptions runtime;
    runtime.windowTitle = kDisplayName;
    runtime.applicationName = kProgramName;
    runtime.settingsVariable = QLatin1String(kSettingsFolderVariable);
    runtime.settingsFolder = options.settingsFolder;
    runtime.readOnlySettings = options.readOnlySettings;
    runtime.screenFolder = QUrl(QStringLiteral("qrc:/ElementQuiz/content/screens/"));
    runtime.sourceRoot = QStringLiteral("qrc:/ElementQuiz/");
    runtime.screens = screens::kAll;
    runtime.sound = options.sound;
    runtime.randomSeed = options.randomSeed;
    runtime.threads = options.threads;
    return runtime;
}

} // namespace

GameSession::GameSession(const Options& options)
    // 1. The font database is filled on a thread of its own: the longest step of a start.
    : fonts_(options.threads), files_(kCompiledContent, options.contentFolder),
      loader_(files_, options.threads), content_(loader_.catalog(), files_) {
    // 2. The content every screen needs is read now; the question banks and the backdrop
    // checks go on beside the rest of the start.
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
    // 4. The game screen reads the question banks as it is built, so it waits for them; a
    // menu is built while they are still being read.
    if (firstScreen == screens::kGame && !finishContent().isEmpty()) return false;
    // 5. The first screen, built and started; the others are built ahead after its first
    // frame.
    if (!runtime_->start(firstScreen)) return false;
    // 6. The rest of the checks: the window opens only once all of the content has passed.
    return finishContent().isEmpty();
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
