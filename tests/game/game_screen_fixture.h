#pragma once

// A game screen without a window: a Manager with plain objects for its labels and panels,
// counting sounds, a memory store, scripted random numbers and a hand-stepped pause.

#include "../support/fakes.h"
#include "../support/quiz_taps.h"
#include "engine/adverts/interstitial.h"
#include "engine/adverts/offline_adverts.h"
#include "engine/controller.h"
#include "game/manager.h"
#include "services/audio_controller.h"

#include <QTest>

class GameScreenFixture {
public:
    GameScreenFixture() {
        fakes::fillObjectFields(manager, owner);
        manager.ac = &ac;
        manager.adMan = &advert;
        manager.taustat = fakes::backdrops();
        for (int i = 0; i < Manager::kQuestionPool; ++i) {
            manager.kyssarit.push_back(QStringLiteral("fi %1").arg(i));
            manager.kyssaritEN.push_back(QStringLiteral("en %1").arg(i));
            manager.kyssaritDA.push_back(QStringLiteral("da %1").arg(i));
            manager.kyssaritZH.push_back(QStringLiteral("zh %1").arg(i));
            manager.kyssaritZHTW.push_back(QStringLiteral("zhtw %1").arg(i));
            // Names ask for elements 1 to 118; the facts point back into the table.
            manager.vastaukset.push_back(i < 118 ? i + 1 : (i * 7) % 118 + 1);
        }
        services.store = &store;
        services.random = &random;
        services.screens = &loader;
        services.sequences = &sequences;
        services.adverts = &adverts;
    }

    // Runs the creation and start steps, as the engine does when the screen loads.
    void open() {
        advert.attach(services);
        manager.attach(services);
        engine::runLoadSteps({&advert, &manager}, [this] { return !loader.loads.isEmpty(); });
    }

    QString text(const char* field) const { return fakes::textOf(fakes::field(manager, field)); }
    bool shown(const char* field) const { return fakes::shown(fakes::field(manager, field)); }

    void tap(int element) {
        QVERIFY(
            fakes::press(manager, QByteArray("vastaa" + QByteArray::number(element)).constData()));
    }
    void tapRight() { tap(manager.currentAnswer()); }
    void tapWrong() { tap(quiz::wrongCell(manager.currentAnswer())); }
    // The one-second wait of every started pause passes.
    void waitOneSecond() { sequences.elapseWaits(); }

    fakes::MemoryStore store;
    fakes::ScriptedRandom random;
    fakes::ManualSequences sequences;
    fakes::RecordingLoader loader;
    engine::OfflineAdverts adverts;
    engine::Services services;
    QObject owner;
    fakes::CountedSounds sounds;
    fakes::CountingSound& lose = sounds.lose;
    fakes::CountingSound& click = sounds.click;
    fakes::CountingSound& collect = sounds.collect;
    AudioController& ac = sounds.ac;
    engine::Interstitial advert;
    Manager manager;
};
