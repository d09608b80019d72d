// A whole game as four records, and as the four texts that its save slots hold.
#pragma once

#include <array>
#include <string>

#include "base/table.h"
#include "data/constants.h"
#include "data/game_records.h"

namespace pluvenna {

inline constexpr std::array kSaveSlotKeys{DATA::SLIME, DATA::BUILDING, DATA::ACTIVITY, DATA::USER};

// The most unit letters that a stored amount of hearts may have: far beyond anything that play reaches, and
// small enough for arithmetic on them never to overflow.
inline constexpr int kMaxHeartGroups = 1'000'000;
// The most hearts that the counter holds.
inline constexpr Cost kMostHearts = Cost::Unnormalised(Decimal::Scaled(999'999, 3), kMaxHeartGroups);

struct SavedGame {
  ISlimeData slimes;
  IBuildingData buildings;
  IActivityData activities;
  UserInfoData user;
};

// One save slot.
struct SaveData {
  std::string index;
  // The slot's text.
  std::string data;
  bool action = false;
  // The text is complete.
  bool clear = false;

  void Clear();
};

// The slots by key.
struct ISaveData {
  Table<SaveData> data;

  // The four slots in their order, all empty.
  static ISaveData EmptySlots();

  // Puts a complete text into a slot.
  void Fill(std::string_view key, std::string text);

  void Reset();
  bool IsSuccess() const;
};

ISaveData WriteSavedGame(const SavedGame& game);

// Reads all four slots and checks that the island can be built from them: every index in range and every
// key where it belongs. Throws a JsonError that names the slot and the field at fault.
SavedGame ReadSavedGame(const ISaveData& slots);

}  // namespace pluvenna
