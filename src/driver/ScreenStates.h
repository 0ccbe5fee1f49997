#pragma once

class GameState;

// The driver's state sections of the game screen's parts, looked up afresh at each dump:
//   pick         per row, the cells in picked-letter mode and the question marks shown
//   bonus        (fields) the bonus words found and the bonus progress
//   bonusList    the bonus list as shown
//   extraDialog  the bonus reward dialog
//   winDialog    the win dialog on screen
//   fader        the screen fader
void AddScreenStates(GameState& state);
