#pragma once

// Small stand-ins for the engine's services, so controllers run without a window.

#include "engine/key_value_store.h"
#include "engine/random_source.h"
#include "engine/screen_loader.h"
#include "engine/sequence.h"
#include "engine/sound_source.h"
#include "services/audio_controller.h"
#include "services/learning_history.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <deque>
#include <memory>
#include <vector>

namespace fakes {

class MemoryStore final : public engine::KeyValueStore {
public:
    bool hasKey(const QString& key) const override { return values.contains(key); }
    std::int32_t getInt(const QString& key) const override { return values.value(key).toInt(); }
    void setInt(const QString& key, std::int32_t value) override {
        count(key);
        values.insert(key, value);
    }
    QString getText(const QString& key) const override { return values.value(key).toString(); }
    void setText(const QString& key, const QString& value) override {
        count(key);
        values.insert(key, value);
    }
    void deleteKey(const QString& key) override {
        count(key);
        values.remove(key);
    }

    QHash<QString, QVariant> values;
    // Writes of the settings of the quizzes and menus; the player's history is counted apart.
    int writes = 0;
    int historyWrites = 0;

private:
    void count(const QString& key) { ++(learning::isHistoryKey(key) ? historyWrites : writes); }
};

// Gives the scripted values in turn, then counts up through each range; remembers every
// range asked for.
class ScriptedRandom final : public engine::RandomSource {
public:
    int range(int low, int high) override {
        ranges.push_back({low, high});
        if (script.empty()) return low + unscripted++ % (high - low);
        const int value = script.front();
        script.pop_front();
        return value;
    }

    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
    int unscripted = 0;
};

class CountingSound final : public engine::SoundSource {
public:
    using SoundSource::SoundSource;
    void play() override { ++plays; }
    int plays = 0;
};

// A screen's sound effects over three counting sources.
struct CountedSounds {
    CountedSounds() {
        ac.loseSound = &lose;
        ac.clickSound = &click;
        ac.collectSound = &collect;
    }
    CountingSound lose, click, collect;
    AudioController ac;
};

// A list of backdrop pictures, as many as the content gives each screen.
inline QList<QUrl> backdrops(int count = 20) {
    QList<QUrl> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(QUrl(QStringLiteral("qrc:/backdrop%1.png").arg(i)));
    return pictures;
}

// Holds started sequences; the test steps them when it likes.
class ManualSequences final : public engine::SequenceRunner {
public:
    struct Running {
        std::unique_ptr<engine::SteppedSequence> sequence;
        std::optional<double> wait;
    };
    void start(std::unique_ptr<engine::SteppedSequence> sequence) override {
        Running running{std::move(sequence), std::nullopt};
        running.wait = running.sequence->step();
        sequences.push_back(std::move(running));
    }
    // Runs the next step of every sequence that is waiting.
    void elapseWaits() {
        for (Running& r : sequences)
            if (r.wait) r.wait = r.sequence->step();
    }
    std::vector<Running> sequences;
};

class RecordingLoader final : public engine::ScreenLoader {
public:
    void load(const QString& name) override { loads.push_back(name); }
    QStringList loads;
};

// Gives every object field of a controller (labels, panels) a plain object of its own,
// named after the field, as the screen content would.
inline void fillObjectFields(QObject& controller, QObject& owner) {
    const QMetaObject* meta = controller.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        if (field.metaType() != QMetaType::fromType<QObject*>()) continue;
        auto* object = new QObject(&owner);
        object->setObjectName(QString::fromLatin1(field.name()));
        field.write(&controller, QVariant::fromValue(object));
    }
}

inline QObject* field(const QObject& controller, const char* name) {
    return controller.property(name).value<QObject*>();
}

// Presses a button of the screen: calls the named method, as the engine does.
inline bool press(QObject& controller, const char* method) {
    return QMetaObject::invokeMethod(&controller, method, Qt::DirectConnection);
}

// A label or panel of the screen: the code sets "text" and "visible" on it.
inline QString textOf(const QObject* label) { return label->property("text").toString(); }
inline bool shown(const QObject* object) { return object->property("visible").toBool(); }

} // namespace fakes
