// Keeps the four save slots up to date in the stored settings. Made once by the application, it outlives
// every scene; each island hands it the records to save.
#pragma once

#include <cstdint>

#include "data/saved_game.h"
#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace pluvenna {

class StoredSettings;

class SaveManager : public Component, public Single<SaveManager> {
 public:
  // The records of a running island.
  struct LiveRecords {
    const ISlimeData* slimes = nullptr;
    const IBuildingData* buildings = nullptr;
    const IActivityData* activities = nullptr;
    const UserInfoData* user = nullptr;
  };

  bool initialized = false;
  // The texts last produced, or those that a cloud load has put here.
  ISaveData mSaveData = ISaveData::EmptySlots();

  explicit SaveManager(StoredSettings& settings) : settings(settings) {}

  // From now on, and for as long as their `owner` lives, these are the records to save.
  void Watch(const Tracked& owner, LiveRecords records);

  // An island is running, and no cloud load is replacing its slots.
  bool CanSave() const { return island && !autoSaveStop; }

  // Turns the island's records into the texts of `mSaveData`. It stores nothing.
  void AllSaveData();

  // Stores the texts of `mSaveData` in one transaction, and says whether that worked. It refuses a set that
  // is not complete. After a failed write the stored game is as it was, and the next save tries again.
  bool Save();

  // AllSaveData and Save, unless CanSave is false.
  void ServerEndSave();
  void TestSave() { ServerEndSave(); }

  // Starts the passes, one at once and then every five seconds, and ends any pause.
  void AutoSaveinitialize();

  void AutoSaveStop() { autoSaveStop = true; }
  void AutoSaveStart() { autoSaveStop = false; }

  // A pass has taken its snapshot and is waiting for its worker.
  bool PassUnderWay() const { return passUnderWay; }

 protected:
  void Awake() override;

 private:
  SavedGame Snapshot() const;
  Routine AutoSave();
  Routine SavePass();

  StoredSettings& settings;
  Handle<const Tracked> island;
  LiveRecords live;
  bool autoSaveStop = false;
  bool autoSaveRunning = false;
  bool passUnderWay = false;
  // Lets a pass notice that something newer than its snapshot was saved while its worker ran.
  std::uint64_t saveCount = 0;
};

}  // namespace pluvenna
