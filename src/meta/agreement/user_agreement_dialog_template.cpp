/*
 * Builds the agreement dialog: its behaviour, a text with two document links and the accept
 * button. The ids in urlInfos have to match the link tags in the text, because the dialog looks up
 * a tapped link by its id.
 */
#include "engine/storage/package.h"
#include "engine/storage/settings.h"
#include "kit/kit.h"
#include "meta/agreement/user_agreement_dialog.h"

namespace Lexivo {
namespace {

// The address in the settings, or else the copy that ships with the game.
std::string Document(std::string_view setting, const std::string& file) {
  const std::string link = Settings::GetString(setting);
  return link.empty() ? "file://" + Package::Root() + "/documents/" + file : link;
}

std::string WhatIsSent() {
  // One configured host is enough for the longer sentence. A host added here needs its purpose
  // named there too.
  for (const auto* host : {"hosts.configuration", "hosts.feedback", "hosts.time"}) {
    if (!Settings::GetString(host).empty()) {
      return "It goes online only for the time, its configuration and feedback that you write.";
    }
  }
  return "Nothing is sent anywhere.";
}

}  // namespace

void BuildUserAgreementDialog(Node& root) {
  auto& dialog = root.Add<UserAgreementDialog>();
  // Going back would remove the dialog without setting the flag that WaitForAgree waits for.
  dialog.cancelByBack = false;
  dialog.playSound = false;  // The sounds are not loaded yet.
  dialog.urlInfos = {{"terms", Document("links.termsOfService", "terms.html")},
                     {"privacy", Document("links.privacyPolicy", "privacy.html")}};

  Node& card = kit::DialogCard(root, {.title = "Welcome", .height = 1180});
  kit::Branches(card, 220).At(0, 370);
  // At 170 wide, the book leaves 25 free on either side in the branches' gap of 220.
  kit::Icon(card, "book", 170).At(0, 380);
  const std::string text = "Lexivo keeps your progress and a log of how the game is played on this device. " +
                           WhatIsSent() +
                           " Ads and purchases are stand-ins, and no money is charged.\n\nBy playing you accept our\n"
                           "<color=#175A70><link=terms>Terms of Use</link></color> and "
                           "<color=#175A70><link=privacy>Privacy Policy</link></color>.";
  // Replaces Body's usual three-line rectangle; a text too long for this one shrinks.
  dialog.agreement = kit::Body(card, text).Size(730, 600).At(0, -20);
  dialog.buttonAccept = kit::MainButton(card, "Accept", {.sound = kit::Sound::Silent}).At(0, -440);
}

}  // namespace Lexivo
