/*
 * Turns storing, fetching and deleting objects into HTTP requests. All three go through Send,
 * which adds the address, the credentials and the timeout, and ResultOf turns the response into a
 * StorageResult. Address and credentials are read when a transfer is sent, so SetBucket affects
 * only later ones.
 */
#include "platform/cloud_storage.h"

#include <fmt/format.h>

#include "platform/http_client.h"

namespace pluvenna {
namespace {

constexpr int kHttpNotFound = 404;

// Keeps the slash after the folder, and nothing else that an address gives a meaning to.
std::string EncodePath(std::string_view path) {
  // Only the first slash is kept: "a/b c/d" becomes "a/b%20c%2Fd".
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return PercentEncode(path);
  return PercentEncode(path.substr(0, slash)) + '/' + PercentEncode(path.substr(slash + 1));
}

StorageResult ResultOf(const HttpResponse& response) {
  if (response.IsSuccess()) return {.success = true, .bytes = response.body};
  // Without a response `notFound` stays false, so a caller can tell a failed connection from an
  // object that does not exist.
  if (!response.finished) return {.error = response.error};
  return {.notFound = response.status == kHttpNotFound,
          .error = fmt::format("The storage answered with status {}", response.status)};
}

}  // namespace

void CloudStorage::SetBucket(std::string url, HttpFields identity) {
  bucketUrl = std::move(url);
  credentials = std::move(identity);
}

void CloudStorage::PutBytes(std::string_view path, std::string bytes, Completion completion) {
  Send(path, {.method = HttpMethod::Put, .body = std::move(bytes)}, std::move(completion));
}

void CloudStorage::GetBytes(std::string_view path, std::size_t maxBytes, Completion completion) {
  Send(path, {.method = HttpMethod::Get, .maxResponseBytes = maxBytes}, std::move(completion));
}

void CloudStorage::Delete(std::string_view path, Completion completion) {
  Send(path, {.method = HttpMethod::Delete}, std::move(completion));
}

void CloudStorage::Send(std::string_view path, HttpRequest request, Completion completion) {
  // Nothing is put between the address and the path, so `bucketUrl` must bring its own separator,
  // and it must not contain a query already.
  request.url = bucketUrl + EncodePath(path) + '?' + EncodeFields(credentials);
  request.timeout = transferTimeout;
  // The callback owns the completion and does not refer to this object, so it needs nothing from
  // it when the response comes.
  http.Send(std::move(request), [completion = std::move(completion)](const HttpResponse& response) {
    completion(ResultOf(response));
  });
}

}  // namespace pluvenna
