// What the readers share.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class CalibrationTarget;

namespace Fuzz {

// Throws std::logic_error unless the promise holds.
void Require(bool holds, const char* promise);

// True for one input in sixteen, and always for the same ones: it rations the slow checks.
[[nodiscard]] bool IsSampled(const QByteArray& bytes);

// Stamps each version of the file with a time of its own, or QSettings would answer from memory.
void PutFile(const QString& path, const QByteArray& bytes);

// The vector has no spare room, so the sanitizer sees any access past its end.
[[nodiscard]] std::vector<std::uint8_t> ToVector(const QByteArray& bytes);
[[nodiscard]] QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes);

// What a run and its result page compute from a target.
void UseTarget(const CalibrationTarget& target);

}  // namespace Fuzz
