/*
 * Drives libcurl's multi interface from one thread. Start leaves a transfer in `fresh` and wakes
 * that thread, whose loop adopts it into `running`, lets libcurl work, and moves its result to
 * `landed` for TakeLanded. The mutex guards `fresh`, `landed`, `airborne` and `stopping`;
 * `running` is used without it, so other code may touch it only after the thread is joined.
 */
#include "platform/http_transfers.h"

#include <curl/curl.h>

#include <new>
#include <utility>

namespace pluvenna {
namespace {

// libcurl wakes sooner whenever a socket, a time-out or a new request needs it.
constexpr int kLongestSleepMilliseconds = 60'000;

// The static makes the global set-up run once, even with several callers. Its result is kept, so
// after a failure each later call throws too.
CURLM* NewMultiHandle() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::bad_alloc();
  return multi;
}

// The colon keeps out hosts that merely begin with "localhost". It also means that a URL without a
// port does not match.
bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// One request, with the buffers that libcurl reads and fills.
class HttpTransfers::Transfer {
 public:
  Transfer(std::uint64_t id, HttpRequest sent) : id(id), request(std::move(sent)) {
    if (!handle) throw std::bad_alloc();
    // libcurl copies this string, unlike the body in SetBody.
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this libcurl may use signals for time-outs, which does not suit a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this pointer, so a Transfer must stay at one address. That is why it cannot be
    // copied and lives in a unique_ptr.
    Set(CURLOPT_WRITEDATA, this);
    // A proxy named in the environment could not reach the embedded server.
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    SetMethod();
  }

  ~Transfer() {
    // The handle goes first because it still refers to the header list.
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return handle; }

  // An HTTP error such as 404 is CURLE_OK here and comes back as finished with its status. Call it
  // once, since it moves the body out.
  Landed Finish(CURLcode outcome) {
    if (outcome != CURLE_OK) return {id, {.error = curl_easy_strerror(outcome)}};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {id, {.finished = true, .status = static_cast<int>(status), .body = std::move(received)}};
  }

 private:
  // The option call is variadic and converts nothing, so callers must pass the exact type: a long
  // such as 1L, or curl_off_t for a _LARGE option.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle, option, value);
  }

  void SetMethod() {
    switch (request.method) {
      case HttpMethod::Get: break;
      case HttpMethod::Head: Set(CURLOPT_NOBODY, 1L); break;
      case HttpMethod::Delete: Set(CURLOPT_CUSTOMREQUEST, "DELETE"); break;
      case HttpMethod::Post: SetBody("Content-Type: application/x-www-form-urlencoded"); break;
      case HttpMethod::Put:
        // SetBody alone would make this a POST; this replaces only the method's name.
        Set(CURLOPT_CUSTOMREQUEST, "PUT");
        SetBody("Content-Type: application/octet-stream");
        break;
    }
  }

  void SetBody(const char* contentType) {
    // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so
    // `request` must stay unchanged until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_POSTFIELDS, request.body.data());
    headers = curl_slist_append(headers, contentType);
    Set(CURLOPT_HTTPHEADER, headers);
  }

  // Taking fewer bytes than offered aborts the transfer.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    // With a limit of 100 and 90 bytes received, 10 more are taken but 11 return 0, and Finish
    // then reports an error instead of a cut-off body.
    if (self.received.size() + count > self.request.maxResponseBytes) return 0;
    self.received.append(bytes, count);
    return count;
  }

  std::uint64_t id;
  HttpRequest request;
  std::string received;
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
};

HttpTransfers::HttpTransfers() : multi(NewMultiHandle()), thread(&HttpTransfers::Run, this) {}

HttpTransfers::~HttpTransfers() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  // A wake-up sent while the thread is not sleeping makes its next sleep return at once, so none
  // is lost.
  curl_multi_wakeup(multi);
  thread.join();
  // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
  // last.
  for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
  running.clear();
  curl_multi_cleanup(multi);
}

void HttpTransfers::Start(std::uint64_t id, HttpRequest request) {
  auto transfer = std::make_unique<Transfer>(id, std::move(request));
  {
    const std::lock_guard lock(mutex);
    fresh.push_back(std::move(transfer));
    // Counted in the same lock as the push, so that a WaitUntilIdle right after Start cannot see
    // zero.
    ++airborne;
  }
  curl_multi_wakeup(multi);
}

std::vector<HttpTransfers::Landed> HttpTransfers::TakeLanded() {
  const std::lock_guard lock(mutex);
  return std::exchange(landed, {});
}

// Idle means that every result is in `landed`, not that anyone has taken it.
void HttpTransfers::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return airborne == 0; });
}

void HttpTransfers::Run() {
  while (AdoptNew()) {
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    LandFinished();
    curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

// False once the thread is to end.
bool HttpTransfers::AdoptNew() {
  const std::lock_guard lock(mutex);
  // New transfers are adopted even when stopping, so the destructor finds them all in `running`.
  for (auto& transfer : std::exchange(fresh, {})) {
    CURL* const handle = transfer->Handle();
    curl_multi_add_handle(multi, handle);
    running.emplace(handle, std::move(transfer));
  }
  return !stopping;
}

void HttpTransfers::LandFinished() {
  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &unread)) {
    const auto entry = running.extract(message->easy_handle);
    // The message does not survive the removal below, so its result is read first. `entry` keeps
    // the transfer alive until the end of this pass, after the removal.
    Landed result = entry.mapped()->Finish(message->data.result);
    curl_multi_remove_handle(multi, entry.key());

    const std::lock_guard lock(mutex);
    landed.push_back(std::move(result));
    if (--airborne == 0) idle.notify_all();
  }
}

}  // namespace pluvenna
