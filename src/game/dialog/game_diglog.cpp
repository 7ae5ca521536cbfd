/*
 * Opens dialogs by name, reusing a pooled one where it can and building it from a template
 * otherwise. Each opening is recorded in openings_, while currentShowDialog_ holds the latest one
 * opened as current. A dialog that goes away reports back through DisPlayDialog or DestroyDialog,
 * which update this state and raise the close event.
 */
#include "game/dialog/game_diglog.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/managers.h"

namespace Lexivo {
namespace {
const std::string kTemplateFolder = "Prefabs/Dialog";
}

Dialog* GameDiglog::FindOrCreate(const std::string& name) {
  // One that is on its way out would take the new opening with it.
  if (const Ref<Dialog> pooled = dialogPool_[name]) pooled->FinishLeaving();
  // Looked up afresh, because finishing the closing animation may have erased the pool entry or
  // put a successor in it.
  if (Dialog* pooled = dialogPool_[name].get(); pooled && !pooled->node().isDoomed()) return pooled;

  Template<Node>& from = dialogDic_[name];
  if (!from) from = Templates::Load(kTemplateFolder + "/" + name);
  Dialog* dialog = from ? Build(name, from.build).Get<Dialog>() : nullptr;
  dialogPool_[name] = dialog;
  return dialog;
}

Dialog* GameDiglog::Open(const std::string& name, Action onClose, Action onCancel, bool isSetCurrentDialog) {
  Dialog* dialog = FindOrCreate(name);
  if (!dialog) return nullptr;
  // Keeps one record per dialog, in order of latest opening: a reopened dialog moves to the end,
  // and records of dialogs that no longer exist are dropped.
  std::erase_if(openings_, [&](const Opening& old) { return !old.dialog || old.dialog == dialog; });
  openings_.push_back({dialog, isSetCurrentDialog});
  dialog->OnClose(std::move(onClose)).OnCancel(std::move(onCancel)).Open();
  if (isSetCurrentDialog && dialog->IsOpened()) {
    currentShowDialog_ = dialog;
    onDialogOpen(name);
  }
  return dialog;
}

bool GameDiglog::IsDialogShowing(std::optional<std::string_view> dialogName) const {
  return currentShowDialog_ && (!dialogName || currentShowDialog_->node().name() == *dialogName);
}

std::vector<Dialog*> GameDiglog::ShowingDialogs() const {
  std::vector<Dialog*> showing;
  for (const Opening& opening : openings_) {
    if (opening.dialog && opening.dialog->IsOpened()) showing.push_back(opening.dialog.get());
  }
  return showing;
}

bool GameDiglog::BackPressedOnScene() const {
  // The back press that closed a dialog in this frame must not also make the scene go back.
  if (!Input::BackPressed() || lastGoneInFrame_ == Clock::FrameCount()) return false;
  // Goes through the openings rather than currentShowDialog_, which is cleared when the latest
  // dialog goes even if an earlier one is still open.
  const auto covers = [](const Opening& open) { return open.asCurrent && open.dialog && open.dialog->IsOpened(); };
  return !GameManager::gameScene->loadingScene() && std::ranges::none_of(openings_, covers);
}

bool GameDiglog::DestroyDialog(const std::string& name) { return dialogPool_.erase(name) > 0; }

bool GameDiglog::DestroyDialog(Dialog& dialog) {
  DisPlayDialog(dialog);
  // Its cancel actions may already have opened a successor under the same name.
  const std::string& name = dialog.node().name();
  // Erases the entry only if it still holds this dialog, so a successor stays pooled and the
  // result is false.
  return dialogPool_[name] == &dialog && DestroyDialog(name);
}

void GameDiglog::DisPlayDialog(Dialog& dialog) {
  lastGoneInFrame_ = Clock::FrameCount();
  // Cleared before the event, so that its handlers no longer find this dialog showing.
  if (currentShowDialog_ == &dialog) currentShowDialog_ = nullptr;
  onDialogClose(dialog.node().name());
}

void GameDiglog::InitDialogConfig() {
  // Filling the map ahead spares FindOrCreate the load at a dialog's first opening.
  for (const Template<Node>& from : Templates::LoadAll(kTemplateFolder)) dialogDic_[from.name] = from;
}

}  // namespace Lexivo
