/*
 * These tests cover the saved key and value store, the atomic file write and the choice of the
 * user's data folder. A store is pointed at a file with SetFile, changed in memory and written by
 * Save or on destruction. A second store on the same path then shows what reached the disk. The
 * remaining tests call the write function directly to see what it leaves behind on success and
 * failure, and run the folder lookup under altered environment variables, which are put back
 * afterwards.
 */
#include <sys/stat.h>

#include <cstdlib>

#include "asset_test_util.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/preferences.h"

using assettest::ReadFile;
using assettest::TempDir;
using eng::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir.path() / "orvane" / "prefs.json"; }
  TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAreReadBackByKind) {
  {
    // The inner scope ends the first store before the second one opens the same file.
    Preferences p;
    p.SetFile(file());
    p.SetInt("sound", 1);
    p.SetFloat("volume", 0.25f);
    p.SetString("name", "\xE5\x88\x80");  // a kanji
    p.SetString("broken", "\xFF");         // not UTF-8; must not stop the save
    ASSERT_TRUE(p.Save());
  }
  Preferences p;
  p.SetFile(file());
  EXPECT_EQ(p.GetInt("sound"), 1);
  EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.25f);
  EXPECT_EQ(p.GetString("name"), "\xE5\x88\x80");
  // Just the key is checked, since bytes that are not UTF-8 need not come back unchanged.
  EXPECT_TRUE(p.HasKey("broken"));
  // Read as another kind, or absent: the default.
  EXPECT_EQ(p.GetInt("volume", -1), -1);
  // The default differs from the stored number on purpose: a converted integer would give 1, not
  // 9.
  EXPECT_FLOAT_EQ(p.GetFloat("sound", 9.0f), 9.0f);
  EXPECT_EQ(p.GetString("sound", "none"), "none");
  EXPECT_EQ(p.GetInt("absent", 7), 7);
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheStoreGoes) {
  {
    Preferences p;
    p.SetFile(file());
    // No Save follows, so the value can reach the file only through the store's destruction at the
    // end of the scope.
    p.SetInt("review", 3);
  }
  Preferences p;
  p.SetFile(file());
  EXPECT_EQ(p.GetInt("review"), 3);
  p.DeleteKey("review");
  EXPECT_FALSE(p.HasKey("review"));
  ASSERT_TRUE(p.Save());
  // A fresh store reads the file itself, which proves that the deletion was saved and not just
  // made in memory.
  Preferences q;
  q.SetFile(file());
  EXPECT_FALSE(q.HasKey("review"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideNotOverwritten) {
  assettest::WriteFile(file(), "{ this is not json");
  Preferences p;
  p.SetFile(file());
  EXPECT_FALSE(p.HasKey("x"));
  p.SetInt("x", 5);
  ASSERT_TRUE(p.Save());
  // The old content moves to a ".bad" file beside the original, so the save that follows can write
  // the normal path without losing it.
  EXPECT_EQ(ReadFile(dir.path() / "orvane" / "prefs.json.bad"), "{ this is not json");
  Preferences q;
  q.SetFile(file());
  EXPECT_EQ(q.GetInt("x"), 5);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheValuesAndReportsIt) {
  // A regular file where the parent folder should be makes the save fail whatever rights the test
  // runs with.
  assettest::WriteFile(dir.path() / "blocker", "a file where a folder should be");
  Preferences p;
  p.SetFile(dir.path() / "blocker" / "prefs.json");
  p.SetInt("x", 1);
  eng::ScopedLogCapture log;
  EXPECT_FALSE(p.Save());
  EXPECT_TRUE(log.contains("preferences not saved")) << log.text();
  EXPECT_EQ(p.GetInt("x"), 1);
  p.SetFile(file());  // the unsaved change cannot follow; the new file starts empty
  EXPECT_FALSE(p.HasKey("x"));
}

TEST(WriteFileAtomicTest, ReplacesTheFileWholeAndLeavesNoTemporaries) {
  TempDir dir;
  auto f = dir.path() / "deep" / "save.dat";
  ASSERT_TRUE(eng::WriteFileAtomic(f, "first"));
  ASSERT_TRUE(eng::WriteFileAtomic(f, "second, longer"));
  EXPECT_EQ(ReadFile(f), "second, longer");
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(f.parent_path())) files += e.is_regular_file();
  // One regular file remains after two writes, so neither left a temporary beside it.
  EXPECT_EQ(files, 1);
  struct stat st {};
  ASSERT_EQ(stat(f.c_str(), &st), 0);
  // The mask drops the file type bits; what remains is read and write for the owner and nothing
  // for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(WriteFileAtomicTest, AFailureLeavesTheTargetAndNoTemporaryAndSaysWhy) {
  TempDir dir;
  // A folder in the way cannot be replaced by a file, whatever the rights.
  auto target = dir.path() / "save.dat";
  // Writing a file inside it makes "save.dat" a folder that is not empty.
  assettest::WriteFile(target / "inside", "kept");
  std::string error;
  EXPECT_FALSE(eng::WriteFileAtomic(target, "new", &error));
  EXPECT_NE(error.find("save.dat"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(target / "inside"), "kept");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += bool(e.exists());
  // The one entry left is the folder itself.
  EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

// The data folder follows the XDG rules; a relative XDG_DATA_HOME is ignored.
TEST(UserDataFolderTest, FollowsTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/orvane"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/orvane"},
      {nullptr, "/home/p", "/home/p/.local/share/orvane"},
      {"", "/home/p", "/home/p/.local/share/orvane"},
  };
  std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  // An unset variable and an empty one both save as an empty string, so this flag decides between
  // unsetting and setting it again.
  bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    // A null value means unset in the table, and setenv must not be given a null pointer.
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
    else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(eng::UserDataFolder(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  if (hadXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  setenv("HOME", savedHome.c_str(), 1);
}
