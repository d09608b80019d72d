/*
 * Fills a BalanceTables from a folder of JSON files and evaluates the level formula on the result.
 * LoadBalanceTables walks kFiles in order: a file is parsed, its read function stores the named
 * members in the tables, and its check function then judges them. A JsonError from any of these
 * steps leaves as a UserError with the file's path in front. ShippedBalanceTables keeps one loaded
 * copy for the rest of the run.
 */
#include "data/balance_tables.h"

#include <algorithm>
#include <charconv>

#include "base/assets.h"
#include "base/user_error.h"
#include "data/balance_checks.h"
#include "data/custom_converter.h"
#include "data/field_check.h"

namespace pluvenna {

// A factor is written as its bare amount.
template <>
struct JsonCodec<slimeLevel> {
  static slimeLevel Read(const Json& json, JsonAuthor author) {
    return {JsonCodec<Cost>::Read(json, author)};
  }
};

// A colour is written "#RRGGBB".
template <>
struct JsonCodec<Color> {
  static Color Read(const Json& json, JsonAuthor) {
    constexpr std::size_t kLength = 7;
    const std::string& text = json.AsString();
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The length is tested first, so that front() and text[1] exist even when the string is empty.
    // from_chars stops at the first character that is no hex digit, and only a stop at the very
    // end is accepted: "#FF5C8A" gives 0xFF5C8A, while "#FF5C8G" stops at the G and is refused.
    if (text.size() != kLength || text.front() != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
      throw JsonError("expected a colour such as \"#FF5C8A\"");
    }
    return Color::Hex(rgb);
  }
};

namespace {

// One file of tables: an object with a member for each.
class BalanceFile {
 public:
  explicit BalanceFile(std::string_view text) : json(Json::Parse(text)) {}

  template <class T>
  void Read(const char* name, T& table) {
    const Json* const member = json.Find(name);
    Require(member != nullptr, name, "is missing");
    table = ReadJsonChild<T>(*member, name, JsonAuthor::Designer);
  }

  // For priced records whose input fields follow the amount as soon as it is loaded.
  template <class T>
  void ReadPriced(const char* name, std::vector<T>& table) {
    Read(name, table);
    // Part of the read step, so the file's check already sees the refreshed records.
    for (T& record : table) record.GoodsValueRefresh();
  }

 private:
  Json json;
};

struct FileEntry {
  const char* name;
  void (*read)(BalanceFile&, BalanceTables&);
  void (*check)(const BalanceTables&);
};

void ReadGlobal(BalanceFile& file, BalanceTables& tables) { file.Read("global", tables.mGlobalBlanceData); }

// ValueAtLevel takes the ones and tens from `levelup` at every level, the hundreds from
// `levelup100` below level 1000, and everything above the tens from `levelup1000` from there on.
void ReadLevels(BalanceFile& file, BalanceTables& tables) {
  file.Read("levelup", tables.levelup);
  file.Read("levelup100", tables.levelup100);
  file.Read("levelup1000", tables.levelup1000);
}

void ReadSlimes(BalanceFile& file, BalanceTables& tables) { file.ReadPriced("slimes", tables.mSlimeData); }

void ReadIsland(BalanceFile& file, BalanceTables& tables) {
  file.ReadPriced("backgrounds", tables.mBackgroundData);
  file.ReadPriced("rides", tables.mRidesData);
}

void ReadSkills(BalanceFile& file, BalanceTables& tables) {
  file.Read("skills", tables.mSkillBalanceData);
  file.Read("upgrades", tables.mUpgradeBlanceData);
}

void ReadAchievements(BalanceFile& file, BalanceTables& tables) {
  file.Read("achievements", tables.mArchBalanceData);
  file.Read("dailyMissions", tables.mArchDayBalanceData);
  file.Read("dailyCompletion", tables.mArchDayFinishData);
}

void ReadStore(BalanceFile& file, BalanceTables& tables) {
  file.Read("cash", tables.mStoreBalanceData);
  file.Read("packages", tables.mPackageBalanceData);
}

void ReadRewards(BalanceFile& file, BalanceTables& tables) {
  file.Read("attendance", tables.mAttendanceBalanceData);
  file.Read("photoBook", tables.mCollectionBalanceData);
  file.Read("paper", tables.mPaperBalanceData);
}

void ReadMail(BalanceFile& file, BalanceTables& tables) {
  file.Read("mail", tables.mPostBalanceData);
  file.Read("support", tables.mServiceCenterData);
}

// A file's check may rely on the files before it.
constexpr FileEntry kFiles[] = {
    {"global.json", ReadGlobal, CheckGlobal}, {"levels.json", ReadLevels, CheckLevels},
    {"slimes.json", ReadSlimes, CheckSlimes}, {"island.json", ReadIsland, CheckIsland},
    {"skills.json", ReadSkills, CheckSkills}, {"achievements.json", ReadAchievements, CheckAchievements},
    {"store.json", ReadStore, CheckStore},    {"rewards.json", ReadRewards, CheckRewards},
    {"mail.json", ReadMail, CheckMail},
};

}  // namespace

// Level 1234 splits into ones 4, tens 3, hundreds 2 and thousands 1. The thousands are not cut to
// one digit: level 12345 has 12 of them.
Cost BalanceTables::ValueAtLevel(const Cost& value, int level) const {
  const int ones = level % 10, tens = level / 10 % 10, hundreds = level / 100 % 10, thousands = level / 1000;
  // Finds the first end that is not below `level`, so an end is itself the last level of its band.
  // The search needs the ends in ascending order.
  const auto band =
      std::lower_bound(kLevelBandEnds.begin(), kLevelBandEnds.end(), level) - kLevelBandEnds.begin();

  // `defaultData` covers the first thousand, so the thousand factor counts from the second: level
  // 1234 uses it to the power 0, which is one, and the hundred factor squared. Level 234 takes the
  // other branch and reads ten[2], which also keeps the exponent from becoming -1, where Cost::Pow
  // throws.
  const Cost scaled = thousands == 0 ? value * levelup100.ten[hundreds].rewardCount
                                     : value * levelup1000.defaultData.rewardCount *
                                           Cost::Pow(levelup1000.thousandData.rewardCount, thousands - 1) *
                                           Cost::Pow(levelup1000.hundraedData.rewardCount, hundreds);
  return scaled * levelup[band].ten[tens].rewardCount * levelup[band].one[ones].rewardCount;
}

BalanceTables LoadBalanceTables(const std::filesystem::path& folder) {
  BalanceTables tables;
  for (const FileEntry& entry : kFiles) {
    // Made absolute so that the error text names the full path, whatever folder the program was
    // started in.
    const std::filesystem::path path = absolute(folder) / entry.name;
    try {
      BalanceFile file(ReadAsset(path));
      entry.read(file, tables);
      entry.check(tables);
    } catch (const JsonError& error) {
      throw UserError(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
  return tables;
}

const BalanceTables& ShippedBalanceTables() {
  // Initialised once, even when several threads make the first call together. If loading throws,
  // nothing is kept and the next call tries again.
  static const BalanceTables tables = LoadBalanceTables(AssetPath("balance"));
  return tables;
}

}  // namespace pluvenna
