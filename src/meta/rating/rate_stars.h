#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

// One star: an empty one, with the lit one over it in the child "Selected".
class RateStar : public Component {
 public:
  bool isSelected() const { return isSelected_; }
  void setIsSelected(bool selected);

 private:
  void WhenCreated() override;

  bool isSelected_ = false;
  Ref<Image> selectedTrasform_;
};

// A row of stars, which light up one after another until the player taps one. Indexes count from 0.
class RateStars : public Component {
 public:
  void OnStarClick(int index);
  // Ends the animation, with the stars up to this one lit.
  void SetIndex(int index);
  void UpdateSelected();

  Event<> feedbackEvent;  // Up to three stars were given.
  Event<> closeEvent;     // More were.
  std::string dialogName;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  Routine Attract();

  std::vector<Ref<RateStar>> rateStars_;
  int index_ = 0;  // How many are lit.
  bool playing_ = true;
};

// Sends the player to the game's store page, and never asks for a rating again.
void RateInStore();

}  // namespace Lexivo
