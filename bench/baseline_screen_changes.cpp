#include "measure.h"
#include "screen_changes.h"
#include "shared.h"
#include "text_screen.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

namespace bench {

namespace {

// Calls back on every mouse release that reaches the window.
class ReleaseFilter final : public QObject {
public:
    std::function<void()> onRelease;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && onRelease) onRelease();
        return QObject::eventFilter(watched, event);
    }
};

qint64 tapWindow(QQuickWindow& window) {
    const QPoint centre(window.width() / 2, window.height() / 2);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    spin(100);
    const qint64 at = steadyNs();
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre);
    return at;
}

// The bare program's answer to the same taps: a tap builds the next screen of texts, or
} // namespace

// changes the question and a counter.
std::optional<BaselineFigures> measureBaseline(const QJsonObject& texts, int runs) {
    const QJsonObject screensJson = texts.value(QStringLiteral("screens")).toObject();
    const QJsonArray menuTexts = screensJson.value(QStringLiteral("GameMenu/en")).toArray();
    const QJsonArray gameTexts = screensJson.value(QStringLiteral("Game/en")).toArray();
    const QJsonArray questions =
        texts.value(QStringLiteral("questions")).toObject().value(QStringLiteral("en")).toArray();
    QQmlEngine engine;
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(kWindowSize);
    bench::TextScreens screens(engine);
    QQuickItem* screen = screens.create(menuTexts, window.contentItem());
    window.show();
    if (!screen || waitForFrame(window, [] { return true; }) < 0)
        return failed(QStringLiteral("the bare window showed nothing"));
    ReleaseFilter filter;
    window.installEventFilter(&filter);
    int changes = 0;
    const auto showScreen = [&](const QJsonArray& next) {
        return [&, next] {
            delete screen;
            screen = screens.create(next, window.contentItem());
            ++changes;
        };
    };
    const auto measure = [&](Series& into) {
        spin(60);
        const int before = changes;
        FrameWatch watch(window, [&] { return changes > before; });
        const qint64 tappedAt = tapWindow(window);
        const qint64 shownAt = watch.wait();
        if (shownAt < 0) return false;
        into.add(msBetween(tappedAt, shownAt));
        return true;
    };
    BaselineFigures figures;
    for (int run = 0; run < runs; ++run) {
        filter.onRelease = showScreen(gameTexts);
        if (!measure(figures.menuToGame))
            return failed(QStringLiteral("the bare window did not change"));
        for (int i = 1; i < kQuizLength; ++i) {
            filter.onRelease = [&, i] {
                bench::TextScreens::setText(screen, QStringLiteral("question"),
                                            questions.at(i).toString());
                bench::TextScreens::setText(screen, QStringLiteral("correct"), QString::number(i));
                ++changes;
            };
            if (!measure(figures.tapToFrame)) return std::nullopt;
        }
        filter.onRelease = showScreen(gameTexts);
        if (!measure(figures.gameToGame)) return std::nullopt;
        filter.onRelease = showScreen(menuTexts);
        Series unused;
        if (!measure(unused)) return std::nullopt;
    }
    return figures;
}

} // namespace bench
