/*
 * Checks encryption, file access and stored preferences. Cipher results are compared with texts
 * made by the openssl command, so a change of mode, padding or encoding shows up even if
 * encryption and decryption still agree with each other. The file tests work inside the test's own
 * data folder, and the preference test relaunches the engine between writing and reading, so
 * values have to come back from storage.
 */
#include "framework/prelude.h"
#include "framework/storage/ez_file.h"
#include "framework/storage/player_prefs_extension.h"
#include "support/engine_test.h"

namespace Lexivo {
namespace {

using BaseFramework::RijndaelCryptUtil::CipherError;
using testing::ElementsAre;
using testing::IsEmpty;

// Its 16 bytes select AES-128, and the same text written twice gives the 32 bytes of AES-256.
const std::string kKey = "0123456789abcdef";
// From `openssl enc -aes-128-ecb -base64` and `-aes-256-ecb`, with the key above once and twice.
const std::string kPlain = "In the beginning é";
// The plain text has 19 bytes, since é takes two. Padding fills them up to two blocks, 32 bytes,
// which are 44 characters in base64.
const std::string kAes128 = "fT8g/MwNzZR+A2RLmM4MqaipRLyGIJMuf3kDp0WDr8o=";
const std::string kAes256 = "sxQOvo97vhBnzllrBJwozecAqT93+Gt3KZuAhQs+XlE=";

TEST(Cipher, AgreesWithTheOpensslCommand) {
  EXPECT_EQ(EzFile::RijndaelEncrypt(kPlain, kKey), kAes128);
  EXPECT_EQ(EzFile::RijndaelEncrypt(kPlain, kKey + kKey), kAes256);
  // The newline that the command line tool leaves at the end of its output is tolerated.
  EXPECT_EQ(EzFile::RijndaelDecrypt(kAes256 + "\n", kKey + kKey), kPlain);
  // An empty text still encrypts to a block of padding, which is why it can be read back, whereas
  // an empty cipher text is refused in the next test.
  for (const std::string& text : {std::string(), std::string(100'000, 'x')}) {
    EXPECT_EQ(EzFile::RijndaelDecrypt(EzFile::RijndaelEncrypt(text), EzFile::M_KEY), text);
  }
  // Bytes that are not valid UTF-8 do not survive the round trip: each of the two comes back as
  // the replacement character.
  EXPECT_EQ(EzFile::RijndaelDecrypt(EzFile::RijndaelEncrypt("a\xFFz\xE7")), "a\uFFFDz\uFFFD");
}

TEST(Cipher, RefusesWhatItCannotReadInFull) {
  // Dropping one character leaves 43, no whole number of base64 groups. Dropping four leaves valid
  // base64 for 29 bytes, no whole number of 16-byte blocks. Text after the closing = is refused
  // too, and the last entry was made with another key, so its padding does not come out right.
  for (const std::string& text : {std::string(), std::string("not base64!"), kAes128.substr(1), kAes128.substr(4),
                                  kAes128 + "-x", kAes128 + "AAAA", kAes256}) {
    EXPECT_THROW(EzFile::RijndaelDecrypt(text, kKey), CipherError) << text;
  }
  EXPECT_THROW(EzFile::RijndaelEncrypt(kPlain, "short"), CipherError);
}

using Storage = testing_support::EngineTest;

TEST_F(Storage, APlainFileIsCopiedToAContentFile) {
  const std::string folder = dataDir.path() / "files";
  EXPECT_EQ(EzFile::LoadText(folder + "/plain.txt"), std::nullopt);
  EzFile::SaveText(folder + "/plain.txt", kPlain);
  // The last argument makes the target a content file, which is read back with the same flag. The
  // missing folder "new" is created on the way.
  EzFile::CopyFile(folder + "/plain.txt", folder + "/new/level.txt", true);
  EXPECT_EQ(EzFile::LoadText(folder + "/new/level.txt", true), kPlain);
  // A plain file stands where the path needs a folder.
  EXPECT_THROW(EzFile::CreateFile(folder + "/plain.txt/under", ""), std::runtime_error);

  // Paths are the keys and bare names the values. The map is sorted, so the file under /new comes
  // before plain.txt.
  std::map<std::string, std::string> files;
  BaseFramework::FileUtil::GetFiles(folder, &files, true);
  EXPECT_THAT(files, ElementsAre(testing::Pair(folder + "/new/level.txt", "level.txt"), testing::_));
  // The map still holds the paths of the first call, and filling it again throws.
  EXPECT_ANY_THROW(BaseFramework::FileUtil::GetFiles(folder, &files));
}

TEST_F(Storage, ALeadingDotOrSlashSeparatesNothing) {
  // Only the last dot ends the name, so "level.1.txt" keeps its ".1".
  EXPECT_EQ(EzFile::GetShortName("a/b/level.1.txt"), "level.1");
  EXPECT_EQ(EzFile::GetShortName("a/.hidden"), ".hidden");
  EXPECT_EQ(EzFile::GetShortName("/root"), "/root");
  // The three suffixes are joined into one check: the first is "txt" without its dot, the others
  // are empty.
  EXPECT_EQ(EzFile::GetSuffix("a.txt") + EzFile::GetSuffix(".hidden") + EzFile::GetSuffix(""), "txt");
}

TEST_F(Storage, ListsSurviveARestartAndSkipWhatIsNoNumber) {
  using namespace PlayerPrefsExtension;
  // Items are joined with commas and not escaped, so "b,c" comes back as two items, while the
  // empty text between two commas is kept.
  SetStrings("words", {"a", "", "b,c"});
  SetInts("none", {});
  // The value does not fit in 32 bits, so a detour through int would show.
  SetLong("long", -5'000'000'000);
  Prefs::SetString("mixed", " 1, x ,3");
  Relaunch();
  EXPECT_THAT(GetStrings("words"), ElementsAre("a", "", "b", "c"));
  EXPECT_THAT(GetStrings("none"), IsEmpty());
  EXPECT_EQ(GetLong("long"), -5'000'000'000);
  EXPECT_THROW(BaseFramework::PlayerPrefsUtil::GetLong("absent"), std::invalid_argument);
  // Blanks around a number are accepted. An item that is no number is left out and reported
  // through the error log, not thrown.
  EXPECT_THAT(GetInts("mixed"), ElementsAre(1, 3));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith(" x  can not parse to int, error:")));
}

}  // namespace
}  // namespace Lexivo
