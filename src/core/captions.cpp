/*
 * Holds the texts for activities and rides and finds them by number. GetActionName takes an
 * activity's key; GetCollectionDesc takes a slime and one of its pictures, whose record tells
 * which table and entry to use. Both return views of constant text, which callers may keep.
 */
#include <array>

#include "core/game_manager.h"
#include "holders/data_manager.h"

namespace pluvenna {
namespace {

struct ActivityTexts {
  std::string_view name;
  // By animation.
  std::array<std::string_view, 3> captions;
};

// An entry's position is the background index that finds it. Captions left out are empty: the
// first activity has two, so its animation 2 gives an empty text.
constexpr std::array<ActivityTexts, kBackgroundCount> kActivities{{
    {"수영",
     {"수영을 잘할 것 같았지만 생각보단 별로였다.", "튜브타고 노는 모습을 보니 상당히 즐거워 보인다."}},
    {"꽃놀이", {"셀카는 꽃을 달고 찍어야 한다고 착각하는 모양이다."}},
    {"암벽등반",
     {"등산하는것도 상상할 수 없었지만 미끄러 지다니..",
      "깃발 꼽고 즐거워 하니 같이 즐거워 지는거 같지만.."}},
    {"채광", {"보석이 데굴데굴데굴.... 조심좀 하지", "곡괭이가 땅에 박히다니 생각보다 힘이 쌘 슬라임들.."}},
    {"낚시", {"맜있어 보이는 물고기 들이 많이나오네..?", "자나깨나 상어조심!"}},
    {"벌목", {"힘드니 땀좀 닦으면서 도끼질 하자.", "떠나가는 도끼를 하염없이 바라보며.."}},
    {"모래채집", {"삽질하다 갈증나니 우유한잔!", "삽질을 하다보니 동전이 나오는구나..?"}},
    {"화석발굴",
     {"공룡뼈에는 붓질을 살살 합시다.", "공룡갈비뼈에 망치질 해도 되는건지..?",
      "공룡유적지에서 장난칠때부터 알아봤다."}},
    {"버섯채집",
     {"맜잇게 생긴 버섯이라도 먹기엔 좀 그럴텐데..", "버섯캐다 비오면 쉬는거지 !",
      "그럴 줄 알았다. 그렇게 먹으니 머리에서..."}},
    {"룬연구", {"흥미로운걸 발견한거 같아 자세히 보고 있다!", "왜 이게 ..? 폭팔 하는거지..?"}},
}};

constexpr std::array<std::string_view, kRideCount> kRideCaptions{
    "둘이서 함께 시소 타기!",
    "빙글빙글 도는 관람차 타기",
    "앞뒤로 움직이는 그네 타기",
    "진짜 말 같은 목마 타기",
    "어디로 튈지 모르는 스프링 에벌레 타기",
    "어지러울 것 같은 회전무대 타기",
    "섬 위로 둥둥 떠다니는 열기구 타기",
    "위 아래로 빠르게 자이로 드롭 타기",
    "아찔한 바이킹 타기",
};

// The entry at `index`, or an empty one when there is none.
template <class Entries>
typename Entries::value_type EntryOrEmpty(const Entries& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? entries[index] : typename Entries::value_type{};
}

}  // namespace

std::string_view GameManager::GetActionName(std::string_view index, std::string_view /*subIndex*/) {
  // Only keys of one character are looked up: "3" finds entry 3, while "12" or an empty key gives
  // no name.
  return index.size() == 1 ? EntryOrEmpty(kActivities, index.front() - '0').name : "";
}

std::string_view GameManager::GetCollectionDesc(int index, int subIndex) {
  // Unlike the lookups below, this one throws when the slime or the picture does not exist.
  const CollectionInfoData& picture = DataManager::Instance->mSlimeData.at(index).collectionData.at(subIndex);
  switch (picture.type) {
    case COLLECTION_TYPE::ACTIVITY:
      // The inner call returns a temporary copy, but the view taken from it points to a literal
      // and so outlives it.
      return EntryOrEmpty(EntryOrEmpty(kActivities, picture.backgroundIndex).captions, picture.activityIndex);
    case COLLECTION_TYPE::RIDES: return EntryOrEmpty(kRideCaptions, picture.ridesIndex);
  }
  return "";
}

}  // namespace pluvenna
