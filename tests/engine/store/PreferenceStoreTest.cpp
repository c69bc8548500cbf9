/*
 * Checks a typed key-value store kept in an SQLite file, mainly by putting a file into some state,
 * opening it and looking at three things: the values, the captured log lines and the files left in
 * the folder. The bad states range from plain text and another program's tables to a stray
 * write-ahead log, missing write permission and a lock held elsewhere. Where a process must die or
 * give up its rights, the work runs in a forked child and the parent judges the result. Tests of
 * lasting values close the store or read through a second handle, so they see the file and not
 * memory.
 */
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
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer. It returns a
    // pointer into that buffer, and the assignment copies the text before pattern goes away.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal instead of throwing, which a
    // destructor must not do.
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
  // Directory iteration has no fixed order, so the names are sorted to make lists comparable.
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
  // Exact comparison on purpose: a float has to come back without any rounding.
  EXPECT_EQ(store->GetFloat("f", 7), 0.1f);
  EXPECT_EQ(store->GetString("s", "d"), "text");

  // Each row gives the results of the three typed reads for one key. Only the matching type
  // returns the value, and there is no conversion: the int -42 read as a float gives the default
  // 9.5, not -42.0.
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
  // The old number must be gone, not kept beside the text, so the read falls back to 3.
  EXPECT_EQ(store->GetInt("i", 3), 3);
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST(PreferenceStore, SqlLikeKeysAndValuesAreStoredVerbatim) {
  auto store = PreferenceStore::OpenInMemory();
  // These keys hold quotes, a piece of SQL, wildcards and a line break. Pasted into a statement
  // they would break it or change its meaning, so they must be handled purely as data.
  const std::string keys[] = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "a%_b", "", "ünï\ncode"};
  for (const auto& key : keys) ASSERT_TRUE(store->SetString(key, key + "'value\""));
  for (const auto& key : keys) EXPECT_EQ(store->GetString(key), key + "'value\"") << key;
  auto listed = store->Keys();
  EXPECT_EQ(listed.size(), std::size(keys));
  EXPECT_FALSE(store->HasKey("a"));  // LIKE-style wildcards are not wildcards

  store->DeleteKey("x'); DROP TABLE prefs; --");
  EXPECT_FALSE(store->HasKey("x'); DROP TABLE prefs; --"));
  // Deleting one key leaves its neighbours alone.
  EXPECT_TRUE(store->HasKey("it's"));
  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  // DeleteAll empties the store but leaves it usable.
  EXPECT_TRUE(store->SetInt("after", 1));
}

TEST(PreferenceStore, FileStoreKeepsValuesAcrossReopen) {
  TempDir dir;
  {
    // Neither folder exists yet, so opening must create both. The inner scope closes this store
    // before the second one opens the same file.
    auto store = engine::OpenStoreIn(dir.File("nested/data"));
    EXPECT_EQ(store->path(), dir.File("nested/data/preferences.db"));
    store->SetInt("Level", 12);
    store->SetFloat("Sound", 0.25f);
    // This number does not fit into a 32-bit int, and as text it must come back digit for digit.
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
    // Measured before the store touches the file, to compare with the copy set aside later.
    auto before = fs::file_size(path);

    engine::Log::Capture log;
    auto store = PreferenceStore::OpenFile(path);
    ASSERT_TRUE(store);
    // The fresh store takes over the original path; the bad file is the one that moves.
    EXPECT_EQ(store->path(), path);
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_TRUE(store->SetInt("works", 1));
    // Fatal, because the next line reads the first entry.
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
  // Without write access a missing file is an error with a reason, not a cue to create one.
  EXPECT_FALSE(PreferenceStore::OpenFile(dir.File("none.db"), PreferenceStore::Mode::ReadOnly, &error));
  EXPECT_FALSE(fs::exists(dir.File("none.db")));
  EXPECT_NE(error.find("no preference store"), std::string::npos);

  std::ofstream(dir.File("bad.db")) << std::string(2048, 'z');
  EXPECT_FALSE(PreferenceStore::OpenFile(dir.File("bad.db"), PreferenceStore::Mode::ReadOnly, &error));
  // Only the original name is left, so the file was neither renamed nor joined by a new one, as a
  // writable open would have done.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"bad.db"});

  // The store returned here is a temporary that ends with the statement, before the read-only
  // open.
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
  // Either way no destructor runs, so nothing held back for closing time would reach the file.
  // _exit at least ends the process in order, while SIGKILL cannot be caught at all.
  enum class Death { Exit, Kill };
  for (Death death : {Death::Exit, Death::Kill}) {
    SCOPED_TRACE(death == Death::Exit ? "_exit" : "SIGKILL");
    TempDir dir;
    std::string path = dir.File("preferences.db");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must end inside this block. If it fell through, it would carry on as a second copy
    // of the test program.
    if (child == 0) {
      auto store = PreferenceStore::OpenFile(path);
      // The last value written is 49, which the parent looks for.
      for (int i = 0; i < 50; ++i) store->SetInt("Counter", i);
      store->SetString("Coin", "123456789012");
      if (death == Death::Kill) raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    // Waits until the child is really gone, so no writer is left when the file is opened.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (death == Death::Kill) {
      // Confirms that the signal ended the child and that it did not get as far as _exit(0).
      EXPECT_TRUE(WIFSIGNALED(status));
    }

    // Read first without write access, so the value must be found before a writable open gets to
    // the file.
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
  // SetCurrent hands back the installed store, so it can be used at once.
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory()).SetInt("a", 1);
  EXPECT_EQ(PreferenceStore::Current().GetInt("a"), 1);
  // A second in-memory store shares nothing with the first, so a key that is still there would
  // mean the old one stayed current.
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  EXPECT_FALSE(PreferenceStore::Current().HasKey("a"));
}

namespace {

// Writes `sql` into a fresh database at `path` (WAL mode when asked, kept open by the caller
// through the returned handle, or closed when `keepOpen` is false).
sqlite3* MakeDatabase(const std::string& path, const char* sql, bool wal, bool keepOpen) {
  sqlite3* db = nullptr;
  // A non-fatal check, since the fatal ones need a function that returns void.
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  if (wal) {
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // With automatic checkpoints off, the new rows stay in the -wal file and are not moved into
    // the database.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  }
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  // The caller then has to close the handle. Closing the last connection folds the log into the
  // database and removes it, so it must stay open for as long as the log is needed.
  if (keepOpen) return db;
  sqlite3_close(db);
  return nullptr;
}

// Leaves a valid, closed store with known values for the tests that damage or block it afterwards.
void WriteStore(const std::string& path, int level) {
  auto store = PreferenceStore::OpenFile(path);
  store->SetInt("CurrentLevel", level);
  store->SetString("Coin", "250");
}

}  // namespace

TEST(PreferenceStore, AnotherProgramsDatabaseIsSetAsideNeverAdopted) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  // A perfectly valid database without a prefs table, so the store has to tell it by its contents
  // and not by damage.
  MakeDatabase(path, "CREATE TABLE photos (id INTEGER, caption TEXT); INSERT INTO photos VALUES (1, 'sea')",
               false, false);
  engine::Log::Capture log;
  auto store = PreferenceStore::OpenFile(path);
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Keys().empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("another program's database"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("set aside"), std::string::npos);

  // The other program's file is whole under its new name.
  auto names = FilesIn(dir.path());
  auto aside = std::find_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("preferences.db.bad-", 0) == 0; });
  ASSERT_NE(aside, names.end());
  // Reading a row back shows that the contents survived the renaming, not just the name.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File(*aside).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT caption FROM photos", -1, &stmt, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // The statement has to be finalised first, as sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(PreferenceStore, AForeignWriteAheadLogIsSetAsideAndTheStoreKeepsItsValues) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  WriteStore(path, 3);
  // Another database's log, with frames that were never folded into its file.
  std::string other = dir.File("other.db");
  // The handle stays open so that the log file still exists, and 9000 random bytes fill several
  // pages of it.
  sqlite3* db =
      MakeDatabase(other, "CREATE TABLE t (x); INSERT INTO t VALUES (randomblob(9000))", true, true);
  // SQLite looks for a log under the database's name plus "-wal", so the copy now poses as the
  // store's own.
  fs::copy_file(other + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
  // Closed only after the copy, because closing would have removed the log.
  sqlite3_close(db);

  engine::Log::Capture log;
  auto store = PreferenceStore::OpenFile(path);
  EXPECT_EQ(store->GetInt("CurrentLevel"), 3);
  EXPECT_EQ(store->GetString("Coin"), "250");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("write-ahead log"), std::string::npos) << log.lines()[0];
  auto names = FilesIn(dir.path());
  // Only the stray log is moved away; the values read above show that the main file stayed in use.
  EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                          [](const std::string& n) { return n.rfind("preferences.db-wal.bad-", 0) == 0; }));
}

TEST(PreferenceStore, AnEmptyFileStartsAFreshStoreAndSaysSo) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  // Opening and closing the stream leaves a file of length zero.
  std::ofstream(path).close();
  engine::Log::Capture log;
  auto store = PreferenceStore::OpenFile(path);
  EXPECT_TRUE(store->saves());
  EXPECT_TRUE(store->SetInt("k", 1));
  // SQLite itself takes an empty file for a new database without complaint, so the message has to
  // come from the store.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("empty file"), std::string::npos);
}

// Root may write any file, so the read-only case runs in a child that is nobody.
TEST(PreferenceStore, AReadOnlyStorePlaysItsValuesWithoutSavingAndSaysSo) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  WriteStore(path, 3);
  // Others may list and enter the folder but not write to it, so the child cannot create helper
  // files beside the database either.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = fs::last_write_time(path);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because a process that has given up root may no longer change it. The
    // child reports through exit codes, a different one for each check, since the parent would not
    // see a failed EXPECT made there.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    engine::Log::Capture log;
    auto store = PreferenceStore::OpenFile(path);
    if (store->GetInt("CurrentLevel") != 3 || store->GetString("Coin") != "250") _exit(11);
    if (store->saves()) _exit(12);
    // Writes succeed in memory here, unlike in Mode::ReadOnly, where SetInt returns false and the
    // old value stays.
    if (!store->SetInt("CurrentLevel", 4) || store->GetInt("CurrentLevel") != 4) _exit(13);
    if (log.lines().size() != 1 || !log.Contains("read-only")) _exit(14);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code below means something only if the child ended normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::last_write_time(path), before);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // Still 3: the child's 4 lived only in its memory.
  EXPECT_EQ(PreferenceStore::OpenFile(path)->GetInt("CurrentLevel"), 3);
}

TEST(PreferenceStore, ALockedFileKeepsWritesBackAndLosesNone) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  WriteStore(path, 3);
  auto store = PreferenceStore::OpenFile(path);
  // Another program takes the write lock and keeps it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once instead of at the first write, so the store is shut out
  // from here on.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  engine::Log::Capture log;
  EXPECT_TRUE(store->SetInt("CurrentLevel", 4));
  EXPECT_TRUE(store->SetString("Coin", "300"));
  EXPECT_TRUE(store->DeleteKey("Nothing"));
  EXPECT_EQ(store->GetInt("CurrentLevel"), 4);  // the game sees its own writes at once
  // Two sets and one delete. Deleting a key that does not exist waits in the queue as well.
  EXPECT_EQ(store->pendingCount(), 3u);
  EXPECT_EQ(log.lines().size(), 1u);  // said once, not per write
  // The lock is still held, so a retry cannot succeed yet.
  EXPECT_FALSE(store->RetryPending());

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The next attempt after the retry pause writes everything.
  for (int i = 0; i < 100 && !store->RetryPending(); ++i) usleep(10000);
  EXPECT_EQ(store->pendingCount(), 0u);
  // Closed first, so the values below come from the file and not from the queue.
  store.reset();
  auto again = PreferenceStore::OpenFile(path);
  EXPECT_EQ(again->GetInt("CurrentLevel"), 4);
  EXPECT_EQ(again->GetString("Coin"), "300");
}

TEST(PreferenceStore, ABatchCommitsAllItsWritesAtOnce) {
  TempDir dir;
  std::string path = dir.File("preferences.db");
  auto store = PreferenceStore::OpenFile(path);
  // Opens a separate read-only store for each call, so it sees only what has been committed. It
  // gives -1 both for an absent key and for a store that cannot be opened.
  auto readOther = [&path](const char* key) {
    auto ro = PreferenceStore::OpenFile(path, PreferenceStore::Mode::ReadOnly);
    return ro ? ro->GetInt(key, -1) : -1;
  };
  {
    PreferenceStore::Batch batch(*store);
    store->SetInt("a", 1);
    {
      // Batches nest: the end of the inner one must not commit, so "b" stays out of the file until
      // the outer one ends.
      PreferenceStore::Batch inner(*store);
      store->SetInt("b", 2);
    }
    // The store sees its own writes before they are committed.
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(readOther("a"), -1);  // nothing in the file yet
    EXPECT_EQ(readOther("b"), -1);
  }
  // The outer batch ended with its scope, and both values arrived together.
  EXPECT_EQ(readOther("a"), 1);
  EXPECT_EQ(readOther("b"), 2);
}

TEST(PreferenceStore, TextThatIsNotUtf8ReadsAsItsDefaultWithOneWarning) {
  auto store = PreferenceStore::OpenInMemory();
  // The bytes ff and fe never occur in valid UTF-8.
  store->SetString("PlayerName", std::string("Sp\xff\xfeider"));
  // A two-byte form of a character that fits into one byte, which UTF-8 forbids; a check of the
  // bit patterns alone would let it through.
  store->SetString("Overlong", std::string("\xc0\xaf"));
  // Proper two-byte and three-byte sequences, which must not be mistaken for bad text.
  store->SetString("Fine", "Spinne \xc3\xa4\xe2\x82\xac");
  engine::Log::Capture log;
  EXPECT_EQ(store->GetString("PlayerName", "Player"), "Player");
  EXPECT_EQ(store->GetString("PlayerName", "Player"), "Player");
  EXPECT_EQ(store->GetString("Overlong", "x"), "x");
  EXPECT_EQ(store->GetString("Fine"), "Spinne \xc3\xa4\xe2\x82\xac");
  // Three bad reads but two lines: the warning comes once per key, and PlayerName was read twice.
  EXPECT_EQ(log.lines().size(), 2u);
}
