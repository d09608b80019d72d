/*
 * Talks to a running server over HTTP and checks the rules around the game's actions: who is let
 * in, what is stored, and which requests are turned away. SignIn and Version call the open
 * endpoints, MemberCodes asks the members' endpoints in turn, and Stranger gives a plain HTTP
 * client for requests that the game's own client would not send. Refusals come either as a result
 * code inside the JSON reply or as an HTTP status. Restart replaces the server's options but keeps
 * its stored data, so several tests change the options halfway and go on with the same members.
 */
#include <fmt/format.h>
#include <httplib.h>

#include "base/files.h"
#include "base/user_error.h"
#include "platform/cloud_storage.h"
#include "server_fixture.h"

namespace pluvenna {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// 4 MiB, or 4194304 bytes. The tests use it both for the largest picture and for the largest
// request body.
constexpr std::size_t kLimit = 4 << 20;

// No answer at all gives 0, so a check for anything but 200 also accepts a dropped connection.
int StatusOf(const httplib::Result& result) { return result ? result->status : 0; }

class EndpointsTest : public ServerFixture {
 protected:
  MemberInfoItem SignIn(const HttpFields& query) {
    const std::string url = fmt::format("{}member_info_dev.json?{}", guest.url, EncodeFields(query));
    return FromJson<MemberInfoData>(Fetch(http, {.method = HttpMethod::Post, .url = url}).body).item;
  }

  ServerOverItem Version(std::string_view version) {
    const std::string url = fmt::format("{}version.json?version={}", guest.url, version);
    return FromJson<ServerOverData>(Fetch(http, {.url = url}).body).item;
  }

  // The result code of every endpoint that is for members only.
  std::vector<std::string> MemberCodes(const WireMember& member) {
    std::vector<HttpRequest> requests{member.RequestFor(HttpMethod::Get, ServerData::TIME),
                                      member.RequestFor({"achieve", "request"})};
    for (const auto endpoint : {ServerData::GAME_SAVE, ServerData::GAME_LOAD, ServerData::POST_REQUEST}) {
      // The same valid save goes to all three endpoints, so GAME_SAVE can answer 000; for an
      // accepted member this overwrites the save.
      requests.push_back(member.RequestFor(HttpMethod::Post, endpoint, EncodeFields(Slots("{}"))));
    }
    std::vector<std::string> codes;
    for (const HttpRequest& request : requests) {
      codes.push_back(Json::Parse(Fetch(http, request).body).Find("item")->Find("resultCode")->AsString());
    }
    return codes;
  }

  static HttpFields Slots(const std::string& slimes) {
    return {{"userInfoData", R"({"user":1})"},
            {"iSlimeData", slimes},
            {"iBuildingData", R"({"rides":[]})"},
            {"iActivityData", R"({"spots":{}})"}};
  }

  // A client that is not ours, for requests that ours would never make.
  httplib::Client Stranger() const { return httplib::Client(guest.url.substr(0, guest.url.size() - 1)); }
};

TEST_F(EndpointsTest, ANewGuestGetsARandomIdAFreshAccountAndAGift) {
  const MemberInfoItem item = SignIn({{"memberId", ""}, {"guest", "Y"}});
  EXPECT_THAT(item.memberId, AllOf(MatchesRegex("[0-9a-f]{32}"), Not(guest.id)));
  EXPECT_EQ(item.guestId, item.memberId);
  EXPECT_EQ(item.saveTime, "0000-00-00 00:00:00");
  EXPECT_EQ(item.postCount, "1");
  EXPECT_EQ(item.serverTime, "2030-06-03 12:00:00");
  EXPECT_THAT(item.securityData, HasSubstr(R"("achieveDayTime":"2030-06-03T00:00:00",)"));
  EXPECT_EQ(FromJson<SecurityData>(item.securityData).achieveDay.size(), 5u);

  Restart();
  EXPECT_EQ(ToJson(SignIn({{"memberId", item.memberId}})), ToJson(item));
  EXPECT_EQ(SignIn({{"memberId", item.memberId}, {"guest", "Y"}}).memberIdx, item.memberIdx);
  // The id is what a member signs in with, so no file may hold it in readable form.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(ReadFile(file)->find(item.memberId), std::string::npos) << "an id is stored in " << file;
  }
}

TEST_F(EndpointsTest, AMemberNeedsTheIndexAndTheIdAndNoBan) {
  EXPECT_THAT(MemberCodes(guest), Each("000"));
  const WireMember other(http, guest.url);
  // Both halves must belong together: each pair below mixes two members, leaves one half out or
  // puts query text in both.
  const std::pair<std::string, std::string> impostors[] = {{guest.idx, other.id},
                                                           {other.idx, guest.id},
                                                           {guest.idx, ""},
                                                           {"", guest.id},
                                                           {"1 OR 1=1", "' OR ''='"}};
  for (const auto& [idx, id] : impostors) {
    WireMember impostor = guest;
    impostor.idx = idx;
    impostor.id = id;
    EXPECT_THAT(MemberCodes(impostor), Each("003")) << idx << " " << id;
  }
  EXPECT_EQ(SignIn({{"memberId", RandomId()}}).resultCode, "001");
  EXPECT_EQ(SignIn({}).resultCode, "001");

  server->SetBanned(1, true);
  EXPECT_EQ(guest.Info().resultCode, "002");
  EXPECT_THAT(MemberCodes(guest), Each("002"));
  EXPECT_THAT(MemberCodes(other), Each("000"));
  EXPECT_THROW(server->SetBanned(99, true), UserError);
}

TEST_F(EndpointsTest, NamedMembersExistOnlyOnADevelopersServer) {
  const HttpFields editor{{"memberId", "editor"}, {"nickname", "편집자"}};
  EXPECT_EQ(SignIn(editor).resultCode, "001");

  Restart({.dev = true});
  const MemberInfoItem named = SignIn(editor);
  EXPECT_EQ(named.nickname, "편집자");
  EXPECT_EQ(SignIn(editor).memberIdx, named.memberIdx);
  // With guestId the new name is tied to the guest's existing account instead of a new one, hence
  // the same index.
  EXPECT_EQ(SignIn({{"memberId", "player"}, {"guestId", guest.id}}).memberIdx, guest.idx);

  Restart();
  EXPECT_EQ(SignIn(editor).resultCode, "001");
  // The name was tied to this account a moment ago, yet without the dev option it no longer opens
  // it.
  guest.id = "player";
  EXPECT_THAT(MemberCodes(guest), Each("003"));
}

TEST_F(EndpointsTest, TheOperatorCanDemandAnUpdateOrClose) {
  EXPECT_EQ(Version("").resultCode, "000");
  Restart({.leastVersion = "1.10.0"});
  // Versions compare number by number: 1.9.9 is older than 1.10.0 although it sorts later as text.
  // Missing parts count as 0, so 1.10 is recent enough, and an empty or wordy version counts as
  // old.
  for (const char* old : {"1.9.9", "1", "", "new"}) EXPECT_EQ(Version(old).resultCode, "005") << old;
  for (const char* recent : {"1.10", "1.10.1", "2"}) EXPECT_EQ(Version(recent).resultCode, "000") << recent;

  Restart({.maintenanceText = "점검 중"});
  EXPECT_EQ(Version("1").resultCode, "006");
  EXPECT_EQ(Version("1").serverDesc, "점검 중");
  EXPECT_THAT(MemberCodes(guest), Each("006"));
  EXPECT_THROW(Restart({.leastVersion = "soon"}), UserError);
  EXPECT_THROW(Restart({.storeKey = "abc"}), UserError);
}

// A save is kept only when each of its four slots is a JSON object, which the game can load.
TEST_F(EndpointsTest, ALargeSaveComesBackUnchangedAndABrokenOneReplacesNothing) {
  EXPECT_NE(guest.Post<LoadInfoData>(ServerData::GAME_LOAD).item.resultCode, "000");
  std::string slimes = "{";
  while (slimes.size() < 200'000) {
    slimes += fmt::format(R"("슬라임 {}":"a+b&c=%41 \u003C😀",)", slimes.size());
  }
  slimes.back() = '}';
  const HttpFields good = Slots(slimes);
  EXPECT_EQ(guest.Post<SaveInfoData>(ServerData::GAME_SAVE, good).item.saveTime, "2030-06-03 12:00:00");

  // With the clock a day on, a refused save that touched the record would show in saveTime at the
  // end.
  PassDays(1);
  std::vector<HttpFields> broken{Slots(""), Slots("\xff"), HttpFields{{"userInfoData", R"({"user":1})"}}};
  // Each text goes into each of the four slots in turn, 28 saves besides the three above; some are
  // not valid JSON, others are valid but not an object.
  for (const char* slot : {R"(["",])", R"({"good":1)", "not json", "[1,2]", R"("text")", "null", "{} {}"}) {
    for (std::size_t at = 0; at < good.size(); ++at) {
      HttpFields fields = good;
      fields[at].second = slot;
      broken.push_back(std::move(fields));
    }
  }
  for (const HttpFields& fields : broken) {
    EXPECT_EQ(guest.Post<SaveInfoData>(ServerData::GAME_SAVE, fields).item.resultCode, "004");
  }
  const LoadInfoItem loaded = guest.Post<LoadInfoData>(ServerData::GAME_LOAD).item;
  EXPECT_TRUE(loaded.iSlimeData == slimes);
  EXPECT_EQ(loaded.userInfoData + loaded.iBuildingData + loaded.iActivityData,
            R"({"user":1}{"rides":[]}{"spots":{}})");
  EXPECT_EQ(loaded.saveTime, "2030-06-03 12:00:00");
}

TEST_F(EndpointsTest, AMemberReachesOnlyTheirOwnPictures) {
  CloudStorage storage(http);
  StorageResult result;
  const auto keep = [&](const StorageResult& outcome) { result = outcome; };
  const auto succeeded = [&] {
    http.WaitUntilLanded();
    http.Poll();
    return result.success;
  };
  const auto actAs = [&](const WireMember& member) {
    storage.SetBucket(member.url + "storage/", {{"memberIdx", member.idx}, {"memberId", member.id}});
  };
  const std::string path = "collectionData/" + PhotoName(3, 2);
  // Exactly kLimit bytes long, so one more is refused below. The explicit 5 keeps the zero byte,
  // at which a plain C string would end.
  const std::string bytes = std::string("\x89PNG\0", 5) + std::string(kLimit - 5, '\xfe');

  actAs(guest);
  storage.PutBytes(path, bytes, keep);
  EXPECT_TRUE(succeeded()) << result.error;
  storage.PutBytes(path, bytes + "!", keep);
  EXPECT_FALSE(succeeded());
  for (const char* stray : {"test/test.png", "collectionData/../server.db", "collectionData/"}) {
    storage.PutBytes(stray, "x", keep);
    EXPECT_FALSE(succeeded()) << stray;
  }

  // Another member using the same path can neither read nor replace nor delete the picture; the
  // owner's read further down proves that it is unchanged.
  actAs(WireMember(http, guest.url));
  storage.GetBytes(path, kLimit, keep);
  EXPECT_FALSE(succeeded());
  storage.PutBytes(path, "x", keep);
  EXPECT_FALSE(succeeded());
  storage.Delete(path, keep);
  EXPECT_FALSE(succeeded());

  actAs(guest);
  storage.GetBytes(path, kLimit, keep);
  EXPECT_TRUE(succeeded() && result.bytes == bytes);
  storage.Delete(path, keep);
  EXPECT_TRUE(succeeded());
  storage.GetBytes(path, kLimit, keep);
  EXPECT_FALSE(succeeded());
}

TEST_F(EndpointsTest, OddRequestsGetARefusalAndTheServerLivesOn) {
  httplib::Client stranger = Stranger();
  EXPECT_EQ(StatusOf(stranger.Get("/nothing.json")), 404);
  EXPECT_EQ(StatusOf(stranger.Post("/" + std::string(8000, 'a'))), 404);
  EXPECT_EQ(StatusOf(stranger.Get("/game_process.json")), 405);
  EXPECT_EQ(StatusOf(stranger.Post("/game_save.json", httplib::MultipartFormDataItems{{"a", "b"}})), 415);
  EXPECT_EQ(StatusOf(stranger.Post("/game_save.json", std::string(kLimit + 1, 'a'), "text/plain")), 413);
  // A request for ranges is answered with status 200, not with 206 for partial content.
  EXPECT_EQ(StatusOf(stranger.Get("/version.json", {{"Range", "bytes=9000-9001,9500-9600"}})), 200);

  // A missing, unreadable or oversized number must be refused and not read as 0; 99999999999, for
  // one, does not fit in a 32-bit int.
  for (const char* numbers :
       {"", "&index=0", "&index=x&cashCount=0", "&index=0&cashCount=99999999999", "&index=%"}) {
    HttpRequest request = guest.RequestFor(HttpMethod::Post, ServerData::GAME_PROCESS);
    request.url += fmt::format("&processType=achieve&actionType=request{}", numbers);
    EXPECT_EQ(FromJson<ProcessInfoData>(Fetch(http, request).body).item.resultCode, "004") << numbers;
  }
}

TEST_F(EndpointsTest, ASmallRequestCannotCostMuchMemoryOrWork) {
  httplib::Client stranger = Stranger();
  EXPECT_FALSE(
      stranger.Get("/version.json", {{"Accept-Encoding", "br, gzip"}})->has_header("Content-Encoding"));

  httplib::Headers manyHeaders;
  for (int i = 0; i < 20; ++i) manyHeaders.emplace("Filler", std::string(1000, 'a'));
  EXPECT_NE(StatusOf(stranger.Get("/version.json", manyHeaders)), 200);

  const std::string padded = "{}" + std::string(100'000, ' ');
  // Both bodies hold the same JSON, so the second can only be refused for its length.
  EXPECT_EQ(guest.Act({"store", "buy", 0, 0, "{}"}).item.resultCode, "000");
  EXPECT_EQ(guest.Act({"store", "buy", 0, 0, padded}).item.resultCode, "004");

  stranger.set_compress(true);
  EXPECT_NE(StatusOf(stranger.Post("/game_save.json", "a=b", "text/plain")), 200);
}

TEST_F(EndpointsTest, AMembersPicturesCannotFillTheDiskOrArriveDuringMaintenance) {
  const auto put = [&] {
    clock.Advance(TimeSpan::FromSeconds(1));
    const std::string path = "storage/collectionData/" + PhotoName(0, 0);
    return Fetch(http, guest.RequestFor(HttpMethod::Put, path, "x")).status;
  };
  // The same picture is written over and over, so the limit counts uploads and not files kept:
  // twice the number of photo slots of all slimes pass, and the next gets 507.
  for (int i = 0; i < 2 * kSlimeKindCount * kPhotoSlotCount; ++i) ASSERT_EQ(put(), 200);
  EXPECT_EQ(put(), 507);
  Restart({.maintenanceText = "closed"});
  EXPECT_EQ(put(), 503);
}

TEST_F(EndpointsTest, APortInUseIsRefused) {
  const TempFolder otherFolder;
  GameServer second(otherFolder.Path(), balance, clock);
  // The port follows the last colon of the guest's URL, and stoi stops at the slash after it.
  EXPECT_THROW(second.Listen("127.0.0.1", std::stoi(guest.url.substr(guest.url.rfind(':') + 1))), UserError);
}

}  // namespace
}  // namespace pluvenna
