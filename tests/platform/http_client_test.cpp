/*
 * Runs the HTTP client against a local stub server that records the last request and answers as
 * told. Requests travel in the background, but their callbacks run only inside `Poll`, and the
 * tests note them in a journal to check order and count. Simulated network states then hold back
 * or lose replies without touching the real network.
 */
#include "platform/http_client.h"

#include <gmock/gmock.h>

#include "support/stub_server.h"
#include "support/wire_member.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpClientTest : public testing::Test {
 protected:
  void Send(const std::string& name) {
    http.Send({.url = server.Url() + name}, [this, name](const HttpResponse& response) {
      journal.push_back(name + (response.IsSuccess() ? " ok" : " failed"));
    });
  }

  StubServer server;
  HttpClient http;
  std::vector<std::string> journal;
};

TEST_F(HttpClientTest, SendsEachMethodWithItsBody) {
  const std::string form = EncodeFields({{"name", "슬 a+b&c=d"}, {"empty", ""}});
  // Bodies are dropped for the first three methods, so only the URL reaches the server. In the
  // form, a space becomes %20 and a plus becomes %2B, so the two stay distinct.
  const std::pair<HttpMethod, std::string> cases[] = {
      {HttpMethod::Get, "GET /x?q=1 "},
      {HttpMethod::Head, "HEAD /x?q=1 "},
      {HttpMethod::Delete, "DELETE /x?q=1 "},
      {HttpMethod::Post, "POST /x?q=1 name=%EC%8A%AC%20a%2Bb%26c%3Dd&empty="},
      {HttpMethod::Put, "PUT /x?q=1 " + form},
  };
  for (const auto& [method, seen] : cases) {
    EXPECT_TRUE(Fetch(http, {.method = method, .url = server.Url() + "x?q=1", .body = form}).IsSuccess());
    EXPECT_EQ(server.LastRequest(), seen);
  }
}

TEST_F(HttpClientTest, TellsAnErrorStatusFromNoResponse) {
  server.AnswerWith({.body = "sorry", .status = 503});
  const HttpResponse refused = Fetch(http, {.url = server.Url()});
  EXPECT_TRUE(refused.finished);
  EXPECT_FALSE(refused.IsSuccess());
  EXPECT_EQ(refused.body, "sorry");

  // The 200 ms delay outlasts the 20 ms timeout, and the 13-byte body exceeds the limit of 4. The
  // last two requests fail because of their URLs. None counts as finished, unlike the 503 above.
  server.AnswerWith({.body = "slow and long", .delay = 200ms});
  const HttpRequest failures[] = {
      {.url = server.Url(), .timeout = 20ms},
      {.url = server.Url(), .maxResponseBytes = 4},
      {.url = "file:///etc/hostname"},
      {.url = ""},
  };
  for (const HttpRequest& request : failures) {
    const HttpResponse response = Fetch(http, request);
    EXPECT_FALSE(response.finished) << request.url;
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpClientTest, CompletesOnceInsidePollAndInTheOrderSent) {
  for (const char* name : {"a", "b", "c"}) Send(name);
  http.WaitUntilLanded();
  // The replies have landed, but no callback may run before `Poll`; the second `Poll` shows that
  // none runs twice.
  EXPECT_THAT(journal, IsEmpty());
  http.Poll();
  http.Poll();
  EXPECT_THAT(journal, ElementsAre("a ok", "b ok", "c ok"));
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpClientTest, HoldsRepliesAndLosesThemWithTheNetwork) {
  http.SetLockstep(true);
  http.SetNetwork(NetworkState::Hold);
  Send("held");
  http.Poll();
  EXPECT_THAT(journal, IsEmpty());
  http.SetNetwork(NetworkState::On);
  http.Poll();

  // This request reaches the server and loses only its reply. The next one is sent with the
  // network off and never arrives, so the server still remembers `/lost`.
  Send("lost");
  http.SetNetwork(NetworkState::Off);
  Send("unsent");
  http.Poll();
  EXPECT_THAT(journal, ElementsAre("held ok", "lost failed", "unsent failed"));
  EXPECT_EQ(server.LastRequest(), "GET /lost ");
}

TEST_F(HttpClientTest, CanBeDestroyedWithARequestInFlight) {
  server.AnswerWith({.delay = 100ms});
  bool called = false;
  {
    // The inner scope destroys the client after the server has seen the request but before the
    // delayed answer, and the callback must then never run.
    HttpClient doomed;
    doomed.Send({.url = server.Url()}, [&](const HttpResponse&) { called = true; });
    while (server.LastRequest().empty()) std::this_thread::yield();
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace pluvenna
