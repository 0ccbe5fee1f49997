#pragma once

namespace engine {
class ScriptDriver;
}

// Driver commands of the bonus words and hints:
//   extra-word WORD   hands WORD to the bonus-word collector, as the answer check does with a
//                     corpus word of an answer's length that is no answer
//   tap-cell ROW CELL taps cell CELL (0: the word's first letter) of grid row ROW
void RegisterBonusCommands(engine::ScriptDriver& driver);
