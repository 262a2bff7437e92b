#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>
#include <cstdint>

// A whole number from the environment, or fallback where the variable holds none.
inline std::uint32_t environmentNumber(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The seed of a randomised run: the one in the variable, to replay a run, else a new one.
// Printed either way, with how to replay it.
inline std::uint32_t replaySeed(const char* variable) {
    const std::uint32_t seed = environmentNumber(variable, QRandomGenerator::system()->generate());
    qInfo("seed %u (replay with %s=%u)", seed, variable, seed);
    return seed;
}
