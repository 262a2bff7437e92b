#include "after_first_frame.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#if defined(Q_OS_WASM)
#include <emscripten/html5.h>
#endif

namespace engine {

namespace {

#if defined(Q_OS_WASM)
struct Pending {
    QPointer<QObject> context;
    std::function<void()> work;
};

// In the page's next animation frame, before it draws: the work goes to a task of its own
// after that drawing.
EM_BOOL onNextAnimationFrame(double, void* data) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    if (pending->context) QTimer::singleShot(0, pending->context.data(), std::move(pending->work));
    return EM_FALSE;
}

void runWhenShown(QObject* context, std::function<void()> work) {
    emscripten_request_animation_frame(onNextAnimationFrame, new Pending{context, std::move(work)});
}
#else
void runWhenShown(QObject* context, std::function<void()> work) {
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}
#endif

} // namespace

void afterFirstFrame(QQuickWindow& window, QObject* context, std::function<void()> work) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, context,
        [context, work = std::move(work)]() mutable { runWhenShown(context, std::move(work)); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace engine
