#pragma once

#include "meta/menus/switches.h"

namespace Lexivo {

// Ties the Button and the ImageSwitch on its node to one of the player's settings.
class SwitchButton : public Component {
 protected:
  virtual bool IsStoredOn() const = 0;
  virtual void Store(bool on) = 0;

 private:
  void WhenCreated() override;
  void WhenStarted() override { funSwitch_->setIsOn(IsStoredOn()); }

  Ref<ImageSwitch> funSwitch_;
};

class MusicButton : public SwitchButton {
  bool IsStoredOn() const override;
  void Store(bool on) override;
};

class SoundButton : public SwitchButton {
  bool IsStoredOn() const override;
  void Store(bool on) override;
};

// Switching on schedules nothing: the next launch or won level does.
class NotificationButton : public SwitchButton {
  bool IsStoredOn() const override;
  void Store(bool on) override;
};

}  // namespace Lexivo
