// The bucket that keeps the photo-book pictures, served by the game server. Owned by Platform.
// Each completion runs exactly once, on the main thread, in a later frame.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace pluvenna {

class HttpClient;

struct StorageResult {
  bool success = false;
  // The storage answered that it has no such object, so asking again is of no use.
  bool notFound = false;
  std::string error;
  // The object, after a successful GetBytes.
  std::string bytes;
};

class CloudStorage {
 public:
  using Completion = std::function<void(const StorageResult&)>;

  explicit CloudStorage(HttpClient& http) : http(http) {}

  // Where the bucket is and who is asking. SecurityManager keeps this up to date.
  void SetBucket(std::string url, HttpFields identity);

  // `path` names an object within the bucket: "collectionData/cl_20240131_235959_1234_3_2.png".
  void PutBytes(std::string_view path, std::string bytes, Completion completion);
  void GetBytes(std::string_view path, std::size_t maxBytes, Completion completion);
  void Delete(std::string_view path, Completion completion);

  // A transfer that takes longer has failed. A whole photo book may be downloading at once.
  std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);

 private:
  void Send(std::string_view path, HttpRequest request, Completion completion);

  HttpClient& http;
  std::string bucketUrl;
  HttpFields credentials;
};

}  // namespace pluvenna
