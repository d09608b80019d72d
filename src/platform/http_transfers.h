// Carries out HTTP requests with libcurl on a thread of its own, so that their speed and their time-outs do
// not depend on the frame rate. Owned by HttpClient.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace pluvenna {

class HttpTransfers {
 public:
  struct Landed {
    std::uint64_t id;
    HttpResponse response;
  };

  HttpTransfers();
  ~HttpTransfers();

  void Start(std::uint64_t id, HttpRequest request);
  std::vector<Landed> TakeLanded();
  void WaitUntilIdle();

 private:
  class Transfer;

  void Run();
  bool AdoptNew();
  void LandFinished();

  void* multi;
  // Keyed by libcurl's handle. The thread's alone.
  std::map<void*, std::unique_ptr<Transfer>> running;

  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::unique_ptr<Transfer>> fresh;
  std::vector<Landed> landed;
  std::size_t airborne = 0;
  bool stopping = false;

  std::thread thread;
};

}  // namespace pluvenna
