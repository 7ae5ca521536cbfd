#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "modes/challenge/puzzle/challenge_operation.h"

namespace Lexivo {

// Plays the picture challenge by touch, once its scene is open. It knows the answers, and throws when it cannot go on.
class ChallengePlayer {
 public:
  explicit ChallengePlayer(Driver& driver) : driver_(driver) {}

  // The stage that is being played, and what it shows.
  static ChallengeOperation& Stage();
  static std::vector<ChallengeLetterBox*> Boxes();
  static std::string Answer();
  static std::string Pool();

  // Taps the first tile of each letter in turn.
  void TapTiles(const std::string& letters);
  void TapBox(int index);
  // Steps through whichever tutorial shows.
  void FollowGuide();
  // Takes back the misplaced letters, spells the rest and waits for the verse stage or the win dialog.
  void SolveStage();
  // From the start of a challenge to its win dialog.
  void Solve();

 private:
  void Tap(const Node& control);

  Driver& driver_;
};

}  // namespace Lexivo
