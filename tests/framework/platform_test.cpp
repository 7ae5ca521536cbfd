/*
 * Checks the phone-facing framework code from the outside. A BridgeRecorder stands in for the
 * phone, so a test makes a call, lets frames pass where a coroutine is involved, and compares the
 * recorded Java calls as text. Mail, feedback and device checks are steered in the same way
 * through the opened-URL event, the HTTP transport and the settings overrides.
 */
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/platform/android_native.h"
#include "framework/platform/command_util.h"
#include "framework/platform/email_util.h"
#include "framework/platform/ez_device.h"
#include "framework/scene_test.h"
#include "framework/share/ez_share.h"
#include "framework/share/texture2d_extension.h"
#include "support/bridge_recorder.h"

namespace Lexivo {
namespace {

using namespace BaseFramework;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::BridgeRecorder;
using Device = testing_support::SceneTest;

TEST_F(Device, WithoutAPhoneTheFallbacksAnswer) {
  EXPECT_EQ(EzAndridNative::GetNotificationCloseCount(), -1);
  EXPECT_EQ(LocalUtil::GetLanguage("en"), "en");
  EzQuit::Quit();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Device, RemindersCrossTheBridgeWithLongTimes) {
  BridgeRecorder phone;
  EzAndridNative::SetNotificationAlarm(19, 30, 1000);
  EXPECT_THAT(phone.Take(), ElementsAre(testing::MatchesRegex(R"(FloatWindowService.setAlarm\(.*,19,30,1000\))")));
  // The text form prints 1000 the same for either integer width, so the type of the argument needs
  // a check of its own.
  EXPECT_TRUE(phone.Last("setAlarm")[3].Is<int64_t>());
  // The test clock stands at 2026-03-05 10:00. One day ahead at 9 o'clock is 1772787600000 ms, and
  // 30 days of 86400000 ms make the interval 2592000000.
  AndroidNative::Notification::Set("Come back", 1, 30, 9);
  EXPECT_THAT(
      phone.Take(),
      ElementsAre(
          R"(NotificationUtil.setNotificationRepeating(1772787600000,2592000000,1,"Application","Come back"))"));
}

TEST_F(Device, FeedbackAndMailCannotSmuggleFields) {
  Http::Request sent;
  // The comma expression keeps a copy of the request for the checks below and answers with an
  // empty response.
  Http::SetTransport([&](const Http::Request& request) { return sent = request, Http::Response(); });
  Settings::Override(R"({"hosts": {"feedback": "http://127.0.0.1"}})");
  EzRate::Feedback("Hi&star=1", 4, "Level 12");
  EXPECT_EQ(sent.url, "http://127.0.0.1/feedback");
  EXPECT_EQ(sent.body,
            "app=com.example.app&feedback=Hi%26star%3D1%20---%20Level%2012&star=4&version=1.0.0&today=20260305&device_"
            "brand=Desktop");

  Application::OnOpenUrl().Subscribe([&](const std::string& url) { story = url; });
  // A raw ? or & in an argument would start a new mail field, so each must arrive percent-encoded,
  // while the @ of the address stays as it is.
  EmailUtil::Send("a@b.org?cc=x", "Hi&bcc=y", "Why?");
  EXPECT_EQ(story, "mailto:a@b.org%3Fcc%3Dx?subject=Hi%26bcc%3Dy&body=Why%3F");
}

TEST_F(Device, ATabletIsJudgedByItsDiagonal) {
  EXPECT_FALSE(EzDevice::IsTabletDevice());
  // A screen of 1080 by 1920 pixels has a diagonal of about 2203 pixels, which at 264 dots per
  // inch is some 8.3 inches.
  Settings::Override(R"({"screen": {"dpi": 264}})");
  EXPECT_TRUE(EzDevice::IsTabletDevice());
}

TEST_F(Device, CommandsRunOnlyInADevelopmentTool) {
  // 300000 bytes are more than a usual pipe buffer holds, so the output must be read while the
  // command runs. The two spaces in "a  b" survive only if the shell receives the quotes intact.
  const std::string command = R"(head -c 300000 /dev/zero; echo -n "a  b" >&2; exit 3)";
  EXPECT_FALSE(CommandUtil::ExecuteCommand(command));
  options.isDevelopmentTool = true;
  Relaunch();
  EXPECT_THAT(CommandUtil::ExecuteCommand(command).value(), testing::FieldsAre(3, testing::SizeIs(300000), "a  b"));
}

using Sharing = Device;

TEST_F(Sharing, EmptyTextsAreLeftOutAndAMissingPictureSharesNothing) {
  BridgeRecorder phone;
  EzShare::ShareText("Read this ", "link", "", "");
  EXPECT_THAT(phone.Take(), ElementsAre(R"(Intent.setAction("ACTION_SEND"))", R"(Intent.setType("text/plain"))",
                                        R"(Intent.putExtra("EXTRA_TEXT","Read this link"))",
                                        R"(Intent.putExtra("Kdescription","Read this link"))", HasSubstr("ShareTo"),
                                        HasSubstr("startActivity")));
  // With the file reported as absent, the share must end before an activity is started.
  phone.Answer("exists", false);
  EzShare::ShareImage("missing.jpg", "", "", "");
  EXPECT_THAT(phone.Take(), Not(Contains(HasSubstr("startActivity"))));
}

TEST_F(Sharing, AScreenshotShowsTheScreenAndIsHandedOver) {
  BridgeRecorder phone;
  phone.Answer("exists", true);
  const auto canvas = Make<ScreenCanvas>();
  // The blue image fills the upper half of the canvas. Pixel rows count from the bottom, so row
  // 1900 must be blue and row 20 not, which also catches a picture saved upside down.
  canvas->node().Child("Sky").Anchor(kLeft, kTopRight).Add<Image>(Color{0, 0, 1});
  canvas->Start(EzShare::ShareScreenshot("", "", ""));
  Frames();
  const std::string jpeg = Files::Read(dataDir.path() / "screenshot.jpg").value();
  // FF D8 are the bytes that open a JPEG file. Its compression is lossy, hence the loose colour
  // limits below.
  EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
  const Bitmap picture = Bitmap::Decode(jpeg).value();
  EXPECT_GT(picture.Pixel(1079, 1900).b, 0.9);
  EXPECT_LT(picture.Pixel(1079, 20).b, 0.5);
  EXPECT_THAT(phone.Take("Intent"), ElementsAre(_, HasSubstr("image/*"), HasSubstr("EXTRA_STREAM"),
                                                HasSubstr("Kdescription"), HasSubstr("ShareTo")));
}

TEST(Pictures, AnOverlayBlendsExactlyItsOwnPixels) {
  Bitmap page(10, 10, false);
  Bitmap stamp(1, 1);
  stamp.SetPixel(0, 0, {1, 0, 0, 0.2f});
  // The single stamp pixel is stretched to 2 by 2 at (3, 4), so it covers x 3 to 4 and y 4 to 5.
  // Red at alpha 0.2 over black gives 0.2.
  Texture2DExtension::Overlay(page, stamp, 3, 4, 2, 2);
  for (int i = 0; i < 100; ++i) {
    const int x = i % 10, y = i / 10;
    EXPECT_NEAR(page.Pixel(x, y).r, (x == 3 || x == 4) && (y == 4 || y == 5) ? 0.2 : 0, 0.01) << x << "," << y;
  }
  // Half of 5 is 2.5 and half of 3 is 1.5, and both become 2: a half goes to the even neighbour.
  const Bitmap half = Texture2DExtension::GetScaled(Bitmap(5, 3), 0.5f, 0.5f);
  EXPECT_EQ(Vec2(half.width(), half.height()), Vec2(2, 2));
}

}  // namespace
}  // namespace Lexivo
