#pragma once

#include "framework/prelude.h"

namespace Lexivo {

class ChallengeOperation;
class ChallengeStatus;
class DeleteButton;
class QuizOperaton;

// Gives a stage, whose node has its size, its row of boxes, its pool rows and their templates.
// The lowest quarter of the node stays free for the hint and delete buttons.
void FurnishStage(ChallengeOperation& stage);
// How far inside the card's edges its pictures begin.
inline constexpr float kPicturesInset = 36;
// The four pictures on a square card.
Node& AddPicturePanel(Node& parent, float side);
// The card of the stage's verse and its reference.
Node& AddVersePanel(Node& parent, QuizOperaton& stage);
Piece<ChallengeStatus> AddVerdict(Node& parent);
Piece<DeleteButton> AddDeleteButton(Node& parent);

}  // namespace Lexivo
