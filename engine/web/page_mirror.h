#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickItem;
class QQuickWindow;

namespace engine {

// The page's copy of the screen for assistive tools: a browser sees the game as one canvas,
// so the items a reader finds (engine::accessibleItems) are handed to the page
// (page_mirror.js), which keeps an invisible element with the item's role and name over each
// one, and the announcer's messages go to a live region. The copy follows the screen as
// items come, go and move; the page presses a mirrored button through press().
class PageMirror : public QObject {
    Q_OBJECT
public:
    explicit PageMirror(QQuickWindow& window);

    // Presses the button mirrored at that place of the last copy; false if there is none.
    bool press(int index);

    // How long the frames pause before the screen is copied, and the longest the copy waits
    // while they do not.
    static constexpr int kRestMs = 150;
    static constexpr int kLongestMs = 1000;

private:
    void refresh();
    void listen(QQuickItem* root);

    QQuickWindow& window_;
    QTimer timer_;
    QByteArray last_;
    QElapsedTimer sinceCopy_;
    QList<QPointer<QQuickItem>> items_;
    QList<QPointer<QObject>> heard_;
};

} // namespace engine
