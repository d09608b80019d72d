// The named texts of the interface. Texts that belong to designer data live in the balance tables.
// "{0}" and "{1}" are filled by Format (base/text_format.h).
#pragma once

#include <array>
#include <vector>

#include "data/table_sizes.h"

namespace pluvenna::StringData {

// Things that a slime may say, one of which is picked at random.
using Lines = std::vector<const char*>;

inline constexpr const char* EMPTY = "";

// Hints, colours and what a slime says.
inline constexpr const char* TWO_TOUCH_MODE = "두 손가락으로 확대하고 축소할 수 있어요.";
// One name for each member of SLIME_TYPE, in the same order from DEFAULT to YELLOW.
inline constexpr const char* SLIME_COLOR_DEF = "기본";
inline constexpr const char* SLIME_COLOR_RED = "빨강";
inline constexpr const char* SLIME_COLOR_GREEN = "초록";
inline constexpr const char* SLIME_COLOR_BLUE = "파랑";
inline constexpr const char* SLIME_COLOR_YELLOW = "노랑";
// Stands alone: SLIME_SPEAK does not include it.
inline constexpr const char* SLIME_CREATE = "안녕! 만나서 반가워!";
// This and the next three make up SLIME_SPEAK, so a change to one also changes what is picked from
// there.
inline constexpr const char* SLIME_POT_IN1 = "항아리로 들어간다잉!";
inline constexpr const char* SLIME_POT_IN2 = "무서워~~";
inline constexpr const char* SLIME_GARGO_IN1 = "동물이 되는거야?";
inline constexpr const char* SLIME_RIDES_SISO_1 = "재밌겠다~";

// The intro.
inline constexpr const char* INTRO_TITLE = "슬라임 친구들 안녕 ... !!";
inline constexpr const char* INTRO_TOUCH_START = "터치 하면 시작!";
inline constexpr const char* INTRO_SUB_TITLE = "Pluvenna";
// The text announces maintenance, so it does not suit other news about the server.
inline constexpr const char* INTRO_SERVER_TITLE = "점검 안내";
inline constexpr const char* INTRO_UPDATE_TITLE = "업데이트 안내";
// The line break is part of the text and has to be placed anew when the wording changes.
inline constexpr const char* INTRO_UPDATE_DESC = "새로운 버전이 출시 되었습니다.\n새로운 버전을 받아주세요.";

// Captions of the panels and their rows.
inline constexpr const char* POT_TEXT = "항아리";
inline constexpr const char* COMPLETE = "완료";
// What the code calls cash is gems to the player. REWARD_POSS_CASH and GET_CASH spell the word out
// themselves, so a new word has to go into all three.
inline constexpr const char* CASH = "보석";
inline constexpr const char* HEART = "하트";
inline constexpr const char* MAX = "MAX";
inline constexpr const char* BUY = "구매";
inline constexpr const char* NEED = "필요";
inline constexpr const char* LEVEL = "레벨";
inline constexpr const char* LEVELUP = "레벨업";
inline constexpr const char* PRUDCTION = "생산";
inline constexpr const char* NOW = "현재";
inline constexpr const char* NO_CONDITION = "조건 없음";
inline constexpr const char* CREATE = "생성";
inline constexpr const char* SLIME_LACK = "슬라임이 부족합니다.";
inline constexpr const char* ANIMAL = "동물";
// BUILDING_USE, CHAT_SLIME_RIDES and the last tab of MAIN_MENU repeat this word and have to change
// with it.
inline constexpr const char* RIDES = "놀이기구";
inline constexpr const char* TAKEOUT = "꺼내기";
inline constexpr const char* BATCH = "배치";
inline constexpr const char* CAN_REWARD = "보상 가능";
inline constexpr const char* CAN_NOT_USE = "사용 불가";
// A building in the code's names is a ride in the texts.
inline constexpr const char* BUILDING_USE = "놀이기구 이용중";
inline constexpr const char* ACTIVITY = "활동";
inline constexpr const char* ACTIVITY_USE = "활동 중";
inline constexpr const char* SKILL_ING = "스킬 사용중";
// Has no slot for the time, unlike REMAINING_TIME, which takes a number of seconds.
inline constexpr const char* TIME_REM = "남은 시간";

// Ads and purchases.
inline constexpr const char* ADS_SHOW = "광고 보기";
inline constexpr const char* SKILL_END_USE = "스킬종료 후 이용";
inline constexpr const char* ADS_ERROR = "광고 보기가 지연되고 있습니다.\n잠시 후 다시 시도해주세요.";
inline constexpr const char* BUY_COMPLETE = "구매 완료";
inline constexpr const char* BUY_COMPLETE_DESC = "구매가 완료되었습니다.";
inline constexpr const char* PRE_DESC = "사전등록을 신청해\n주셔서 감사합니다.";
inline constexpr const char* REWARD_COMPLETE_DESC = "보상이 지급되었습니다.";
// Promises the removal of rewarded video ads, not of ads in general.
inline constexpr const char* ADS_DELETE = "보상 동영상 광고 제거";

// Settings, cloud saves and support.
inline constexpr const char* BGM_ON = "배경음 켬";
inline constexpr const char* BGM_OFF = "배경음 끔";
// On and off are written out for each setting, not joined from parts, so both texts of a pair have
// to change together.
inline constexpr const char* EFFECT_ON = "효과음 켬";
inline constexpr const char* EFFECT_OFF = "효과음 끔";
// The same words as GAME_DATA_SAVE_TITLE, broken over two lines. The two load texts pair up in the
// same way, and a new wording has to reach both forms.
inline constexpr const char* GAME_DATA_SAVE = "게임 데이터\n저장";
inline constexpr const char* GAME_DATA_LOAD = "게임 데이터\n불러오기";
inline constexpr const char* GAME_DATA_SAVE_TITLE = "게임 데이터 저장";
inline constexpr const char* GAME_DATA_LOAD_TITLE = "게임 데이터 불러오기";
// The particle right after {0} calls for a time or a place, so the value has to read as one. The
// text then asks whether to overwrite, where GAME_DATA_LOAD_DESC asks whether to load.
inline constexpr const char* GAME_DATA_SAVE_DESC = "{0}에 저장한\n데이터가 있습니다.\n덮어쓰기 하시겠습니까?";
inline constexpr const char* GAME_DATA_LOAD_DESC = "{0}에 저장한\n데이터가 있습니다.\n불러오기 하시겠습니까?";
inline constexpr const char* GAME_DATA_SAVE_COMPLETE = "데이터 저장에 성공했습니다.";
inline constexpr const char* SERVICE_CENTER = "고객 지원";
inline constexpr const char* LANG_SELECT = "언어 선택";
inline constexpr const char* PURCHASE_RE = "구매 복원";
inline constexpr const char* PAYMENT_ISSUE = "결제 문제";
inline constexpr const char* BUG_ISSUE = "버그 제보";
inline constexpr const char* ETC_ISSUE = "기타";

// The store and the achievements.
inline constexpr const char* STORE_TITLE = "상점";
inline constexpr const char* ARCH_TITLE = "업적";
inline constexpr const char* ARCH_TARGET = "목표";
inline constexpr const char* ARCH_DAY = "일일 미션";
inline constexpr const char* ARCH_FINISH = "모든 업적을 달성했습니다.";
inline constexpr const char* REWARD_GET = "보상 받기";
inline constexpr const char* REWARD_POSS_CASH = "획득 가능한 보석";
inline constexpr const char* REWARD_GET_ALL = "모두 받기";
inline constexpr const char* MISSION_COMPLETE_REWARD = "미션 완료 보상";

// Notices and their buttons.
inline constexpr const char* GAMECENTER_ERROR = "Game Center를 이용하여\n로그인 해 주세요.";
// Asks for the latest version of the service, whereas GAMECENTER_ERROR asks the player to sign in.
inline constexpr const char* GPGS_ERROR = "Google Play 게임 서비스를\n최신버전으로 이용해주세요.";
inline constexpr const char* NETWORK_ERROR = "인터넷 연결을 확인해 주세요.";
// For the first launch, which needs a connection; NETWORK_ERROR makes no mention of that.
inline constexpr const char* FIRST_NETWORK_ERROR =
    "최초 실행 시엔 인터넷 연결이 필 수 입니다.\n인터넷 연결 후 이용해 주세요.";
// States the use of illegal programs as the reason, so it does not fit a ban on other grounds.
inline constexpr const char* USER_BAN =
    "부정 행위 (불법 프로그램) 사용으로 인하여 게임 이용이 정지 되었습니다.";
inline constexpr const char* MEMBER_NOT_FOUND = "서버에서 계정 정보를 찾을 수 없습니다.";
inline constexpr const char* LOGIN_ERROR = "로그인에 실패했습니다.\n잠시 후 다시 시도해 주세요.";
inline constexpr const char* CANCLE = "취소";
inline constexpr const char* CONFIRM = "확인";
// No unit follows {0}, so the value has to bring its own.
inline constexpr const char* RESET_TIME_DESC = "초기화 까지 남은시간 {0}";
inline constexpr const char* POST_EMPTY = "우편함이 비어 있습니다.";
inline constexpr const char* INTERNET_RECONNECT = "인터넷 끊김";
inline constexpr const char* INTERNET_CONNECT_CHECK = "인터넷 연결을 확인하고 있습니다.";
inline constexpr const char* RE_TRY = "다시 시도";
inline constexpr const char* LOCK = "잠김";
inline constexpr const char* RECEIVE = "받기";
inline constexpr const char* ATTENDANCE = "출석부";
// Spells out five days and the return to day one. The 5 has to agree with kAttendanceDayCount, as
// it is not filled in.
inline constexpr const char* ATTENDANCE_DESC = "출석을 5일차 까지 완료하면 1일 차로 초기화 됩니다.";
inline constexpr const char* VALUE_UP = "증가";
inline constexpr const char* IAP_ERROR = "결제에 문제가 생겼습니다.\n[고객센터]로 문의해 주세요.";
inline constexpr const char* PUSH_ON = "알림 켬";
inline constexpr const char* PUSH_OFF = "알림 끔";
inline constexpr const char* GET_CASH = "보석을 획득 하였습니다.";

// The chat feed.
inline constexpr const char* CHAT_SLIME_HEART = "{0} 하트 획득 가능";
// The ride goes into {1}, right before the bracketed word for rides, and the one who uses it into
// {0}.
inline constexpr const char* CHAT_SLIME_RIDES = "{0} {1} (놀이기구) 이용";
inline constexpr const char* CHAT_SLIME_ACTION = "{0} {1} 시작";
inline constexpr const char* CHAT_SKILL_COOLTIME = "{0} 쿨타임 종료";
inline constexpr const char* CHAT_UPGRADE_ADS = "{0} 활성화";
// Reads the same as CHAT_UPGRADE_ADS, so in the feed only the value of {0} tells them apart.
inline constexpr const char* CHAT_CASH_ADS = "{0} 활성화";

// Absence, photographs and the photo book.
inline constexpr const char* AWAY_DESC = "자리를 비운사이\n하트를 이만큼 모아놨어요!";
inline constexpr const char* COLLECTION = "도감";
inline constexpr const char* WAIT_PHOTO = "버튼이 활성화 될때까지\n기다려주세요!!";
// Begins with a possessive particle, so it follows a name directly, without a space.
inline constexpr const char* SLIME_MEMORY = "의 추억";
inline constexpr const char* CLEAR_REWARD = "모든 보상을 다 받았습니다.";
inline constexpr const char* PHOTO_COLLECTION_SUCCESS = "도감에 성공적으로 등록 되었습니다.";
inline constexpr const char* PHOTO_COLLECTION_WAIT = "도감을 등록중입니다.잠시만 기다려주세요.";
// Tells the player to check the connection, so it suits failures that a connection can cause.
inline constexpr const char* PHOTO_COLLECTION_FAILED =
    "도감 등록에 실패 하였습니다. 인터넷 연결을 확인 해 주세요.";
// The unit, seconds, is in the text: 30 has to be passed as the bare number.
inline constexpr const char* REMAINING_TIME = "남은시간 : {0}초";
inline constexpr const char* TOTAL_LEVEL = "총 레벨 : {0}";
inline constexpr const char* AWAY_NOTI_TITLE = "슬라임들이 기다리고 있어요!!";
inline constexpr const char* AWAY_NOTI_DESC = "자리를 비운사이 하트를 {0} 모아놨어요!!";
// Has no slot and does not mention hearts, so it fits an absence with no amount to report, where
// AWAY_NOTI_DESC needs one.
inline constexpr const char* AWAY_NOTI_EMPTYDESC = "자리를 비운사이 슬라임들이 그리워하고 있어요!!";
inline constexpr const char* PHOTO_ACTION = "사진 찍기";
inline constexpr const char* SLIME_SELECT = "슬라임을 선택해 주세요.";
inline constexpr const char* TEST_TEST = "테스트";

// The tabs of the bottom menu.
inline constexpr std::array MAIN_MENU{"섬", "스킬", "슬라임", "놀이기구"};

extern const Lines SLIME_SPEAK;
extern const Lines BUSY;

// During the rain, the shooting stars and the wind.
extern const Lines SKILL_USING1;
// The number in the name is the value of the SKILL_TYPE member: RAIN is 1, SHOOTING 2 and WIND 3.
extern const Lines SKILL_USING2;
extern const Lines SKILL_USING3;

// On the way to each activity or ride, and while at it.
extern const std::array<Lines, kBackgroundCount> ACTIVITY_ENTRY;
// Indexed by background, 0 to 9, like ACTIVITY_ENTRY, while the two ride lists end at 8.
extern const std::array<Lines, kBackgroundCount> ACTIVITY_USING;
extern const std::array<Lines, kRideCount> RIDES_ENTRY;
extern const std::array<Lines, kRideCount> RIDES_USING;

}  // namespace pluvenna::StringData
