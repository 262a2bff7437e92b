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
// A C++ source defining bench::baselineQuestions (baseline_questions.h) with the questions.
QByteArray questionsSource(const QJsonObject& questions);

} // namespace bench
