#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/PreferenceStore.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

// A fresh folder under the system temp dir, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "silkstrike-store-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(PreferenceStore, ValuesRoundTripByTypeAndMismatchedReadsGiveTheDefault) {
  auto store = PreferenceStore::OpenInMemory();
  store->SetInt("i", -42);
  store->SetFloat("f", 0.1f);
  store->SetString("s", "text");
  EXPECT_EQ(store->GetInt("i", 7), -42);
  EXPECT_EQ(store->GetFloat("f", 7), 0.1f);
  EXPECT_EQ(store->GetString("s", "d"), "text");

  struct Case {
    const char* key;
    int i;
    float f;
    const char* s;
  } cases[] = {
      {"i", -42, 9.5f, "fallback"},  // an int read as float or text
      {"f", 9, 0.1f, "fallback"},    // a float read as int or text
      {"s", 9, 9.5f, "text"},        // a text read as int or float
      {"absent", 9, 9.5f, "fallback"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetInt(c.key, 9), c.i);
    EXPECT_EQ(store->GetFloat(c.key, 9.5f), c.f);
    EXPECT_EQ(store->GetString(c.key, "fallback"), c.s);
  }

  // A set of another type replaces the value.
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", 3), 3);
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST(PreferenceStore, SqlLikeKeysAndValuesAreStoredVerbatim) {
  auto store = PreferenceStore::OpenInMemory();
  const std::string keys[] = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "a%_b", "", "ünï\ncode"};
  for (const auto& key : keys) ASSERT_TRUE(store->SetString(key, key + "'value\""));
  for (const auto& key : keys) EXPECT_EQ(store->GetString(key), key + "'value\"") << key;
  auto listed = store->Keys();
  EXPECT_EQ(listed.size(), std::size(keys));
  EXPECT_FALSE(store->HasKey("a"));  // LIKE-style wildcards are not wildcards

  store->DeleteKey("x'); DROP TABLE prefs; --");
  EXPECT_FALSE(store->HasKey("x'); DROP TABLE prefs; --"));
  EXPECT_TRUE(store->HasKey("it's"));
  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(store->SetInt("after", 1));
}

TEST(PreferenceStore, FileStoreKeepsValuesAcrossReopen) {
  TempDir dir;
  {
    auto store = engine::OpenStoreIn(dir.File("nested/data"));
    EXPECT_EQ(store->path(), dir.File("nested/data/preferences.db"));
    store->SetInt("Level", 12);
    store->SetFloat("Sound", 0.25f);
    store->SetString("Coin", "9000000000");
  }
  auto store = engine::OpenStoreIn(dir.File("nested/data"));
  EXPECT_EQ(store->GetInt("Level"), 12);
  EXPECT_EQ(store->GetFloat("Sound"), 0.25f);
  EXPECT_EQ(store->GetString("Coin"), "9000000000");
}

TEST(PreferenceStore, BadFilesAreSetAsideWithOneLogLineAndAFreshStoreIsMade) {
  struct Case {
    const char* name;
    std::string contents;
  } cases[] = {
      {"garbage", std::string("this is not a database at all, just some text\n") + std::string(4096, 'x')},
      {"foreign table", ""},  // filled below with a database whose "prefs" has another layout
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string path = dir.File("preferences.db");
    if (c.contents.empty()) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, amount INTEGER)", nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    } else {
      std::ofstream(path, std::ios::binary) << c.contents;
    }
    auto before = fs::file_size(path);

    engine::Log::Capture log;
    auto store = PreferenceStore::OpenFile(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->path(), path);
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_TRUE(store->SetInt("works", 1));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("set aside"), std::string::npos) << log.lines()[0];

    auto names = FilesIn(dir.path());
    auto aside = std::find_if(names.begin(), names.end(),
                              [](const std::string& n) { return n.rfind("preferences.db.bad-", 0) == 0; });
    ASSERT_NE(aside, names.end());
    EXPECT_EQ(fs::file_size(dir.File(*aside)), before);  // the old file is kept whole
  }
}

TEST(PreferenceStore, ReadOnlyOpenNeverChangesABadOrMissingFile) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(PreferenceStore::OpenFile(dir.File("none.db"), PreferenceStore::Mode::ReadOnly, &error));
  EXPECT_FALSE(fs::exists(dir.File("none.db")));
  EXPECT_NE(error.find("no preference store"), std::string::npos);

  std::ofstream(dir.File("bad.db")) << std::string(2048, 'z');
  EXPECT_FALSE(PreferenceStore::OpenFile(dir.File("bad.db"), PreferenceStore::Mode::ReadOnly, &error));
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"bad.db"});

  PreferenceStore::OpenFile(dir.File("good.db"))->SetInt("k", 3);
  auto ro = PreferenceStore::OpenFile(dir.File("good.db"), PreferenceStore::Mode::ReadOnly);
  ASSERT_TRUE(ro);
  EXPECT_EQ(ro->GetInt("k"), 3);
  engine::Log::Capture log;
  EXPECT_FALSE(ro->SetInt("k", 4));
  EXPECT_EQ(ro->GetInt("k"), 3);
}

// The child sets a value and dies without closing anything; the parent must find the value.
TEST(PreferenceStore, ASetSurvivesTheProcessBeingKilledRightAfterIt) {
  enum class Death { Exit, Kill };
  for (Death death : {Death::Exit, Death::Kill}) {
    SCOPED_TRACE(death == Death::Exit ? "_exit" : "SIGKILL");
    TempDir dir;
    std::string path = dir.File("preferences.db");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = PreferenceStore::OpenFile(path);
      for (int i = 0; i < 50; ++i) store->SetInt("Counter", i);
      store->SetString("Coin", "123456789012");
      if (death == Death::Kill) raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (death == Death::Kill) {
      EXPECT_TRUE(WIFSIGNALED(status));
    }

    auto ro = PreferenceStore::OpenFile(path, PreferenceStore::Mode::ReadOnly);
    ASSERT_TRUE(ro);
    EXPECT_EQ(ro->GetString("Coin"), "123456789012");
    ro.reset();
    auto store = PreferenceStore::OpenFile(path);
    EXPECT_EQ(store->GetInt("Counter"), 49);
    EXPECT_EQ(store->GetString("Coin"), "123456789012");
  }
}

TEST(PreferenceStore, CurrentStoreIsReplacedByTheInstalledOne) {
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory()).SetInt("a", 1);
  EXPECT_EQ(PreferenceStore::Current().GetInt("a"), 1);
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  EXPECT_FALSE(PreferenceStore::Current().HasKey("a"));
}
