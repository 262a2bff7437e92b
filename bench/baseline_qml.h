#pragma once

// The baseline's screens as static QML, written at build time from the texts read off the
// real screens (screen_texts.h), and the names the baseline finds them by.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace bench {

// The screens the baseline shows: "LanguageMenu", then "GameMenu/<code>" and "Game/<code>"
// for each of the benchmark's languages.
QStringList baselineScreenKeys();
// The QML file of a screen: "GameMenu/en" is GameMenu_en.qml.
QString baselineQmlFile(const QString& key);

// An Item the size of its parent holding one plain Text a text, its text, box, pixel size,
// weight, alignment and face written in; a text with a role gets it as its objectName.
QByteArray screenQml(const QJsonArray& texts);
// A screen's whole scene (screen_scene.h) as an Item: its rectangles and texts, its backdrop
// and drawn picture from the baseline's own image provider (image://baseline/NAME).
QByteArray sceneQml(const QJsonArray& items, const QString& key);
// The NAMEs of a screen's two pictures: "Game/en" has Game_en_backdrop and Game_en_drawn,
// PNG files among the baseline's resources.
QString backdropPicture(const QString& key);
QString drawnPicture(const QString& key);

// A C++ source defining bench::baselineQuestions (baseline_questions.h) with the questions.
QByteArray questionsSource(const QJsonObject& questions);

} // namespace bench
