#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/dialog/dialog.h"

namespace Lexivo {

// Opens dialogs by template name, reuses the live ones and knows the current one.
class GameDiglog : public Component {
 public:
  // Null when there is no such template.
  Dialog* Open(const std::string& name, Action onClose = {}, Action onCancel = {}, bool isSetCurrentDialog = true);
  // The same for a caller that goes on to use the dialog: `Open<ShopDialog>("ShopDialog")->...`.
  template <class T>
  Ref<T> Open(const std::string& name, Action onClose = {}, Action onCancel = {}, bool isSetCurrentDialog = true) {
    return dynamic_cast<T*>(Open(name, std::move(onClose), std::move(onCancel), isSetCurrentDialog));
  }

  // Whether there is a current dialog, or whether it has this name. Once the current dialog has gone there is none,
  // even when an older one still shows.
  bool IsDialogShowing(std::optional<std::string_view> dialogName = {}) const;
  Dialog* currentShowDialog() const { return currentShowDialog_.get(); }
  // Every dialog that shows, current or not, the oldest first.
  std::vector<Dialog*> ShowingDialogs() const;
  // Whether the back key went down and is the scene's to act on: no curtain load runs, and no dialog showed when the
  // frame began. Dialogs opened without becoming current (the coin overlay) do not count.
  bool BackPressedOnScene() const;

  // For Dialog: it is being destroyed, or hidden.
  bool DestroyDialog(const std::string& name);
  bool DestroyDialog(Dialog& dialog);
  void DisPlayDialog(Dialog& dialog);

  void InitDialogConfig();

  Event<const std::string&> onDialogOpen;
  Event<const std::string&> onDialogClose;

 private:
  struct Opening {
    Ref<Dialog> dialog;
    bool asCurrent;
  };

  Dialog* FindOrCreate(const std::string& name);

  std::map<std::string, Template<Node>> dialogDic_;
  std::map<std::string, Ref<Dialog>> dialogPool_;
  std::vector<Opening> openings_;
  Ref<Dialog> currentShowDialog_;
  std::int64_t lastGoneInFrame_ = -1;
};

}  // namespace Lexivo
