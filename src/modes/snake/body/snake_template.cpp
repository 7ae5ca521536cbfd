/*
 * Builds the snake's nodes. AddSnake puts the snake in the field, gives it its head at once, and
 * leaves the segments and bursts as templates that the snake takes through the pool when it needs
 * them. The head has to be in the list from the beginning, as the snake's code takes nodes.front()
 * without a check.
 */
#include "modes/snake/body/snake_template.h"

#include "kit/kit.h"

namespace Lexivo::Snake {
namespace {

constexpr float kHeadHeight = 0.29f;  // Of the field, from its bottom.

// The picture reaches up to the segment ahead, so that the body is one piece at any bend.
void BuildSegment(Node& root) {
  auto& segment = root.Add<SnakeNode>();
  segment.image = kit::Picture(root, "snake_body");
  segment.bodySprite = Sprite::Find("snake_body");
  segment.tailSprite = Sprite::Find("snake_tail");
}

void BuildCorrectBurst(Node& root) {
  root.Add<ParticleItem>();
  kit::SparkleBurst(root, 240);
}

void BuildWrongBurst(Node& root) {
  root.Add<ParticleItem>();
  ParticleStyle chips{.sprite = Sprite::Find("snake_chip"),
                      .colors = {kit::kCream, kit::kSand, Color::Hex(0x8FD35A)},
                      .burst = 9,
                      .lifetime = {0.4f, 0.7f},
                      .speed = {300, 700},
                      .size = {24, 46},
                      .spin = {-500, 500},
                      .gravity = {0, -1500}};
  root.Child("Chips").At(0, 45).Add<ParticleEmitter>(std::move(chips));
}

void AddHead(Snake& snake) {
  Node& root = snake.node().Child("Head").Size(112);
  auto& head = root.Add<SnakeNode>();
  const auto face = kit::Picture(root, "snake_head");
  // ShowAlive swaps the sprite of the same picture that Face turns, so both fields share it.
  head.image = snake.headImage = face;
  // Hung from the face by its base, the tongue turns with the head and grows outwards from that
  // base.
  snake.tongue = kit::Picture(face, "snake_tongue").Pivot(kBottom).At(0, 56);
  snake.tongue->Add<SnakeTongue>();
  snake.nodes = {head};

  // A child of the root, not of the face, so the number stays upright when the head turns.
  const auto tag = kit::Picture(root, "snake_length_tag").At(56, -74);
  snake.TxtCount = kit::Number(tag, "", {.size = 40, .color = kit::kInk}).Stretch(8);
}

}  // namespace

Snake& AddSnake(Node& field) {
  auto& snake = field.Child("Snake").Anchor({0.5f, kHeadHeight}).Add<Snake>();
  AddHead(snake);
  snake.headAliveSprite = Sprite::Find("snake_head");
  snake.headDeadSprite = Sprite::Find("snake_head_dazed");
  snake.nodePrefab = {"SnakeNode", BuildSegment};
  snake.particleCorrectPrefab = {"CorrectBurst", BuildCorrectBurst};
  snake.particleWrongPrefab = {"WrongBurst", BuildWrongBurst};
  return snake;
}

}  // namespace Lexivo::Snake
