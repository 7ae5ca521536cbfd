/*
 * Checks that preferences survive restarts, kills, damaged files and a full disk, and that a data
 * folder serves one process at a time. Launch() stands for a start of the game: it resets the
 * static state and opens the same folder again, so whatever is read afterwards came from the disk.
 * Error lines from the console gather in `errors`.
 */
#include "engine/storage/prefs.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/console.h"
#include "engine/core/static.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::FullDisk;

class Preferences : public testing::Test {
 protected:
  ~Preferences() override { ResetStatics(); }

  void Launch() {
    ResetStatics();
    Console::SetEnabled(false);
    // Set again at each launch, after the reset. `errors` itself is not emptied, so it spans
    // several launches.
    Console::Listen([this](const ConsoleLine& line) { errors.push_back(line.text); });
    Prefs::Open(dir.path());
  }

  void SaveCoins(int coins) {
    Launch();
    Prefs::SetInt("COINS", coins);
    Prefs::Commit();
    ResetStatics();
  }

  // Runs `work` in a process of its own and returns its wait status.
  static int InOtherProcess(const std::function<int()>& work) {
    const pid_t child = fork();
    // _exit() skips the exit handlers and buffered output that the child has copied from the test
    // process.
    if (child == 0) _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  testing_support::TempDir dir;
  const std::string file = dir.path() / "prefs.db";
  std::vector<std::string> errors;
};

TEST_F(Preferences, ValuesKeepTheirTypesOverARestart) {
  // The length is given because the text contains a zero byte, at which the constructor would
  // otherwise stop.
  const std::string awkward("'); DROP TABLE prefs; \0 \xff", 25);
  Launch();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("digits", "12");
  Prefs::SetString(awkward, awkward);
  Prefs::SetInt("gone", 1);
  // "gone" is committed before it is deleted, so the deletion itself has to reach the file.
  Prefs::Commit();
  Prefs::Delete("gone");
  Prefs::Commit();
  Launch();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"int", -7}, {"float", 2.f}, {"digits", "12"}, {awkward, awkward}}));
  // Digits saved as a string stay a string, and asking for an int gives the fallback.
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
}

TEST_F(Preferences, AKillKeepsWholeCommitsOnly) {
  InOtherProcess([&] {
    Launch();
    for (const int coins : {500, 380}) {
      Prefs::SetInt("COINS", coins);
      Prefs::Commit();
    }
    Prefs::SetInt("COINS", 260);
    // SIGKILL cannot be handled, so nothing gets a chance to save 260, and 380 is the last whole
    // commit.
    return raise(SIGKILL);
  });
  Launch();
  EXPECT_EQ(Prefs::GetInt("COINS"), 380);
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndTheSpareTakesItsPlace) {
  SaveCoins(740);
  const std::string sound = *Files::Read(file);
  int number = 0;
  // Foreign content, an empty file and half of a sound one. Each is kept under the next number,
  // and a value saved afterwards shows that the replacement can be written too.
  for (const std::string& damage : {std::string("not a database"), std::string(), sound.substr(0, sound.size() / 2)}) {
    ASSERT_TRUE(Files::Write(file, damage));
    Launch();
    EXPECT_EQ(Prefs::GetInt("COINS"), 740);
    EXPECT_EQ(Files::Read(file + ".damaged-" + std::to_string(++number)), damage);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("is damaged")));
    Prefs::SetInt("LAUNCH", number);
    Prefs::Commit();
    Launch();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"COINS", 740}, {"LAUNCH", number}}));
    ResetStatics();
  }
}

TEST_F(Preferences, OnAFullDiskTheGameStartsAndAFailedWriteIsReportedOnceAndRetried) {
  SaveCoins(500);
  bool committed = false;
  {
    // The disk counts as full until the end of this block.
    const FullDisk full;
    Launch();
    Prefs::SetInt("COINS", Prefs::GetInt("COINS") + 25);
    // The second commit runs only if the first has failed. Both fail, yet a single error line is
    // expected below.
    committed = Prefs::Commit() || Prefs::Commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_FALSE(Prefs::IsSaved("COINS"));
  // The value was not set again, so the failed commit must have kept it for this one.
  EXPECT_TRUE(Prefs::Commit());
  Launch();
  EXPECT_EQ(Prefs::GetInt("COINS"), 525);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(Preferences, AFailedFileWriteLeavesTheOldContentAndNoLitter) {
  ASSERT_TRUE(Files::Write(file, "old"));
  // The temporary FullDisk lives until the end of the whole expression and so covers the write to
  // its right.
  const bool written = (FullDisk(), Files::Write(file, "new"));
  EXPECT_FALSE(written);
  EXPECT_EQ(Files::Read(file), "old");
  // The old file is the only entry, so no half-written one has been left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(Preferences, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  // The result serves as the exit code of the other process, where 0 means that the folder was
  // opened.
  const auto open = [&] {
    try {
      DataFolder::Open(dir.path());
      return 0;
    } catch (const std::runtime_error&) {
      return 1;
    }
  };
  ASSERT_EQ(open(), 0);
  EXPECT_NE(InOtherProcess(open), 0);
  ResetStatics();
  EXPECT_EQ(InOtherProcess(open), 0);
}

}  // namespace
}  // namespace engine
