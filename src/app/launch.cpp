/*
 * Fills in the game's identity, creates the application, then sets up the host and the templates
 * before asking for the first scene.
 */
#include "app/launch.h"

#include "app/templates.h"
#include "engine/scene/scenes.h"
#include "host/host.h"

namespace Lexivo {

std::string Version() { return LEXIVO_VERSION; }

std::unique_ptr<engine::Application> Launch(engine::LaunchOptions options) {
  options.identifier = "com.lexivo.game";
  options.productName = "Lexivo";
  options.version = Version();
  // The constructor throws when storage or settings fail, and then nothing below runs.
  auto application = std::make_unique<engine::Application>(std::move(options));
  host::Install();
  RegisterTemplates();
  engine::Scenes::Load("Splash");
  return application;
}

}  // namespace Lexivo
