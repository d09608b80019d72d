/*
 * Builds the lists of spoken lines at start-up, since a filled vector cannot be a constexpr
 * global. A static initialiser in another source file may therefore run first and find them still
 * empty.
 */
#include "data/string_data.h"

namespace pluvenna::StringData {
namespace {

constexpr const char* kGatherHearts = "열심히 하트를 모아야 한다구!";

// Three lines shared by all rides and one of the ride's own, so each ride has four to pick from.
Lines HummingOr(const char* praise) { return {"룰루랄라", "랄랄랄랄랄랄", "룰루랄라 룰룰랄라", praise}; }

}  // namespace

const Lines SLIME_SPEAK{SLIME_POT_IN1, SLIME_POT_IN2, SLIME_GARGO_IN1, SLIME_RIDES_SISO_1};
const Lines BUSY{"바뻐!!! 건들지마!", "제가 지금 갈떄가 있어요!!!", "도망가!!!!!"};

const Lines SKILL_USING1{kGatherHearts, "비내리는거 봐~"};
const Lines SKILL_USING2{kGatherHearts, "하늘에서 별똥별이 떨어져!"};
const Lines SKILL_USING3{kGatherHearts, "꽃잎이 날리는거 봐~"};

// Entry i belongs to background i. Leaving one out still compiles: the entries after it move up
// and the last list stays empty, with nothing to pick from.
const std::array<Lines, kBackgroundCount> ACTIVITY_ENTRY{
    Lines{"수영하러 가야되요!", "수영장을 찾는중이에요!"},
    Lines{"꽃 구경하러 갈꺼에요."},
    Lines{"등산하러 가는 중입니다."},
    Lines{"보석찾으러 갈거야!"},
    Lines{"낚시하러 갈거야 방해하지마!"},
    Lines{"나무가 필요해!"},
    Lines{"삽질 하다보면 동전이 나온다던대?"},
    Lines{"공룡뼈를 살펴보러 갈거에요."},
    Lines{"버섯캐러 가는중!"},
    Lines{"룬이라는게 있다던대 보러가는중!"},
};

const std::array<Lines, kBackgroundCount> ACTIVITY_USING{
    Lines{"물놀이 재미있다~"},
    Lines{"SNS에 올릴거야!"},
    Lines{"힘드니깐 건들지 마!"},
    Lines{"좀만 더 하면 보석이 나올거야."},
    Lines{"룰루랄라 낚시는 차분하게"},
    Lines{"도끼질은 생각보다 힘들어.."},
    Lines{"여기어디 동전이 있는데.."},
    Lines{"이건 무슨 공룡 뼈야...?"},
    Lines{"버섯에서 맛있는 냄새가 나.."},
    Lines{"우와 신기해!"},
};

// In ride order, which RIDES_USING has to follow too.
const std::array<Lines, kRideCount> RIDES_ENTRY{
    Lines{"시소 타러 가는중!"},   Lines{"관람차 타러 가는중!"},      Lines{"그네 타러 가는중!"},
    Lines{"목마 타러 가는중!"},   Lines{"에벌레 타러 가는중!"},      Lines{"회전무대 타러 가는중!"},
    Lines{"열기구 타러 가는중!"}, Lines{"자이로 드롭 타러 가는중!"}, Lines{"바이킹 타러 가는중!"},
};

const std::array<Lines, kRideCount> RIDES_USING{
    HummingOr("시소는 재밌어~"),   HummingOr("관람차는 재밌어~"),      HummingOr("그네는 재밌어~"),
    HummingOr("목마는 재밌어~"),   HummingOr("에벌레는 재밌어~"),      HummingOr("회전무대는 재밌어~"),
    HummingOr("열기구는 재밌어~"), HummingOr("자이로 드롭은 재밌어~"), HummingOr("바이킹은 재밌어~"),
};

}  // namespace pluvenna::StringData
