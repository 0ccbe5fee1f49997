#pragma once

namespace engine {
class ScriptDriver;
}  // namespace engine

class GameState;

// Driver commands of adverts and sharing, and the "adverts" state section.
//   ads                       the simulated network and the controllers
//   ads fill KIND on|off      KIND: banner, interstitial, rewarded, video, placement, all
//   ads outcome completed|skipped|failed
//   ads timing LOAD PLAY      seconds to load and to play an advert
//   ads click on|off          whether viewers tap the advert's call to action
//   ads show interstitial|reward|reward-direct|placement N
//   ads skip                  closes the advert on screen early
//   ads dialog AMOUNT         opens the rewarded-video dialog offering AMOUNT rubies
//   share screenshot|link|more-apps|rate
void RegisterAdvertCommands(engine::ScriptDriver& driver, GameState& state);
