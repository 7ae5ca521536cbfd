#pragma once

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace testing_support {

// An engine with a screen canvas to touch. Points are canvas units from the centre of the screen.
class PointerTest : public EngineTest {
 protected:
  PointerTest() { canvas.Add<engine::ScreenCanvas>(); }

  // A square node that catches touches.
  static engine::Node& Pad(engine::Node& parent, float side = 200) {
    engine::Node& pad = parent.Child("Pad").Size(side);
    pad.Add<Blank>().raycastTarget = true;
    return pad;
  }
  static engine::Vec2 ScreenPoint(float x, float y) {
    return engine::Screen::FromWorld(engine::Vec2(x, y) * engine::Screen::CanvasUnit());
  }

  void Down(float x, float y) {
    engine::Input::FeedDown(ScreenPoint(x, y));
    Frames();
  }
  void Move(float x, float y) {
    engine::Input::FeedMove(ScreenPoint(x, y));
    Frames();
  }
  void Up() {
    engine::Input::FeedUp();
    Frames();
  }
  void Tap(float x, float y) {
    Down(x, y);
    Up();
  }

  engine::Node& canvas = engine::Scenes::Root().Child("Canvas");

 private:
  struct Blank : engine::Graphic {
    void Draw(engine::DrawList&) override {}
  };
};

}  // namespace testing_support
