// The first start killed at every write in turn: whatever it leaves, the profile still owns its
// starter weapons, at once or after the next start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::ContentFixture;
using testing::DataTest;
using testing::TempDir;

class FirstStartKillTest : public DataTest {
 protected:
  ContentFixture content;
};

// Runs a first start in a child that dies by SIGKILL at its `killAt`-th write statement.
// True when the child was killed, false when it finished before reaching that write.
bool StartAndKillAt(const std::string& dataDir, const std::string& contentRoot, int killAt) {
  pid_t child = fork();
  if (child == 0) {
    int writes = 0;
    engine::PreferenceStore::SetWriteHookForTests([&writes, killAt] {
      if (++writes == killAt) raise(SIGKILL);
    });
    engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(dataDir));
    GameData::LoadData(contentRoot);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

TEST_F(FirstStartKillTest, AKillAtAnyWriteOfTheFirstStartLeavesTheStarterWeaponsOwned) {
  int killed = 0;
  for (int killAt = 1; killAt < 100; ++killAt) {
    SCOPED_TRACE("killed at write " + std::to_string(killAt));
    TempDir data;
    const bool wasKilled = StartAndKillAt(data.path(), content.root(), killAt);

    engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(data.path()));
    GameData::LoadContent(content.root());
    // What the killed start committed is all or nothing.
    if (Store().GetInt("LoadedOnceTimeAll") == 1) {
      EXPECT_EQ(UserData::GetOwnerWeaponList().size(), 2u);
    }
    // And the next start completes what was left.
    GameData::RunProfileSteps();
    EXPECT_EQ(UserData::GetOwnerWeaponList().size(), 2u);
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    if (!wasKilled) break;
    ++killed;
  }
  EXPECT_GT(killed, 0);
}

}  // namespace
}  // namespace game
