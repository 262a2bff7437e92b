#pragma once

// How the tests answer a quiz: the cell of a right or a wrong answer, and a whole run of taps
// on the game screen of the real program.

#include <QString>
#include <functional>

class ScreenHarness;

namespace quiz {

// The cell a player taps to answer wrongly: the element after the right one (Og wraps round
// to H).
inline int wrongCell(int answer) { return answer % 118 + 1; }
inline int cellFor(int answer, bool right) { return right ? answer : wrongCell(answer); }
// The object name of an element's cell on the board.
inline QString cellName(int element) { return QStringLiteral("cell%1").arg(element); }

// Answers `taps` questions on the game screen in front by tapping cells as a player would:
// tap i (from 0) on the right cell when right(i), else on a wrong one. paced() runs after
// every tap (a wait, a clock). False as soon as a cell cannot be tapped.
bool answerByTaps(ScreenHarness& game, int taps, const std::function<bool(int)>& right,
                  const std::function<void()>& paced = {});

} // namespace quiz
