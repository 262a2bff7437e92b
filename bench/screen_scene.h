#pragma once

// Everything a real screen puts on the window, read off its items in the order they are
// drawn, so that the baseline can put the same pixels there in the cheapest way Qt Quick
// has: the backdrop as the same small picture scaled to the window, rectangles as
// Rectangle items, texts as Text items (at the size they were fitted to, in their colour,
// face and outline), and what the game paints itself (the board's cells with their
// symbols, the marks) as one picture of them all.

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QRect>
#include <QString>
#include <optional>

class QQuickItem;

namespace bench {

struct Scene {
    // In drawing order; each {"k": kind, "x", "y", "w", "h": box in the window, ...}:
    //   "backdrop": "fill" (the Image's fill mode);
    //   "rect": "color", "radius", "bw" and "bc" (the border's width and colour);
    //   "text": the fields screen_texts.h gives a text, and "color", "ha", "va" (alignment),
    //           "wrap" (the wrap mode when it takes more than one line), "style", "sc";
    //   "drawn": the picture `drawn` at that box.
    QJsonArray items;
    QByteArray backdropPng; // the backdrop's own file
    QImage drawn;           // transparent where nothing is painted
    QImage shown;           // the window as the game drew it, to look at beside the baseline
};

// The scene of the screen; a text that is one of `roles` gets its role as "r". Nothing
// when the screen draws something of a kind the baseline cannot draw.
std::optional<Scene> readScene(QQuickItem* screen,
                               const QHash<const QQuickItem*, QString>& roles = {});

} // namespace bench
