/*
 * Turns the records of a running island into slot texts and stores them, at once through
 * ServerEndSave or from a repeating routine. In each round AutoSave waits until saving is allowed,
 * and SavePass copies the records on the main thread, lets a worker write the texts and hands them
 * to Save.
 */
#include "holders/save_manager.h"

#include <chrono>
#include <future>

#include "base/log.h"
#include "platform/stored_settings.h"

namespace pluvenna {
namespace {

constexpr float kSecondsBetweenPasses = 5;

bool IsReady(const std::future<ISaveData>& texts) {
  // A deferred task reports `deferred` and never `ready` while it waits to be run, so testing for
  // `ready` would keep SavePass looping forever.
  return texts.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

// The worker owns the snapshot and shares nothing with the main thread. Dropping the future waits for it.
// Where no thread can be started, the work is done when the result is asked for.
std::future<ISaveData> WriteOnWorker(SavedGame snapshot) {
  return std::async(
      std::launch::async | std::launch::deferred, [](SavedGame game) { return WriteSavedGame(game); },
      std::move(snapshot));
}

}  // namespace

void SaveManager::Awake() { initialized = ClaimInstance(); }

void SaveManager::Watch(const Tracked& owner, LiveRecords records) {
  island = &owner;
  live = records;
}

SavedGame SaveManager::Snapshot() const {
  return {*live.slimes, *live.buildings, *live.activities, *live.user};
}

void SaveManager::AllSaveData() {
  // The pointers in `live` are good only while the owner lives, so `island` is checked before
  // Snapshot follows them.
  if (island) mSaveData = WriteSavedGame(Snapshot());
}

bool SaveManager::Save() {
  if (!mSaveData.IsSuccess()) return false;
  // Counted before the flush, so even a failed write makes a pass under way drop its older
  // snapshot.
  ++saveCount;
  for (const auto& [key, slot] : mSaveData.data) settings.SetString(key, slot.data);
  return settings.Flush();
}

void SaveManager::ServerEndSave() {
  if (!CanSave()) return;
  AllSaveData();
  Save();
}

void SaveManager::AutoSaveinitialize() {
  AutoSaveStart();
  // Only the first call starts the loop; a later one just lifts the pause.
  if (!std::exchange(autoSaveRunning, true)) StartRoutine(AutoSave());
}

Routine SaveManager::AutoSave() {
  while (true) {
    while (!CanSave()) co_await NextFrame();
    passUnderWay = true;
    co_await SavePass();
    passUnderWay = false;
    co_await Seconds(kSecondsBetweenPasses);
  }
}

Routine SaveManager::SavePass() {
  const std::uint64_t savesAtSnapshot = saveCount;
  std::future<ISaveData> texts = WriteOnWorker(Snapshot());
  do co_await NextFrame();
  while (!IsReady(texts));

  // Checked after the wait and before mSaveData is touched, because a cloud load or a direct save
  // may have put newer texts there meanwhile.
  if (autoSaveStop || saveCount != savesAtSnapshot) co_return;
  try {
    // get() rethrows what the worker threw. Catching it here lets AutoSave go on to its next pass.
    mSaveData = texts.get();
    Save();
  } catch (const std::exception& error) {
    LogError("The game could not be saved this time: {}", error.what());
  }
}

}  // namespace pluvenna
