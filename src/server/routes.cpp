/*
 * Picks what answers a request by its path: first an endpoint of exactly that name, then a picture
 * in the storage bucket, and otherwise NotFound. Paths come without their leading slash. An
 * endpoint opens its own transaction, while a picture request is wrapped in one here. Failures
 * other than a Refusal pass through to the caller.
 */
#include "server/routes.h"

#include "base/text_scan.h"
#include "protocol/picture_name.h"
#include "server/endpoints.h"
#include "server/membership.h"
#include "server/refusal.h"

namespace pluvenna {
namespace {

// A whole photo book, and as many again for uploads that were never registered.
constexpr std::size_t kMostPictures = 2 * kSlimeKindCount * kPhotoSlotCount;

// The name of the object that a path asks for, if the path lies in the bucket.
std::optional<std::string_view> ObjectName(std::string_view path, const ServerOptions& options) {
  if (!path.starts_with(ServerData::STORAGE)) return std::nullopt;
  path.remove_prefix(ServerData::STORAGE.size());
  if (options.dev && path == kStorageTestFile) return path;
  // The test file's name is turned away inside the picture folder, because TouchPicture skips the
  // ownership check for that name. Without this, a server without the dev option would serve it by
  // way of the folder.
  if (TakeUntil(path, '/') != kPictureFolder || path == kStorageTestFile) return std::nullopt;
  return path;
}

// A picture's name says whose it is, and nobody else may touch it.
WebReply TouchPicture(const Call& call, const WebRequest& request, std::string_view name) {
  // Identify throws for an unknown or banned member, so nothing below runs without a member. The
  // store calls then take that member's number along with the name.
  const Member member = Identify(call);
  if (name != kStorageTestFile) {
    const std::optional<PictureName> picture = PictureName::Parse(name);
    if (!picture) return {HttpStatus::BadRequest};
    if (picture->memberIdx != std::to_string(member.idx)) return {HttpStatus::Forbidden};
  }

  if (request.method == "PUT") {
    // The count is taken before the upload, so a member with one fewer than the limit can still
    // add one.
    if (call.store.PictureCount(member.idx) >= kMostPictures) return {HttpStatus::InsufficientStorage};
    call.store.PutPicture(member.idx, name, request.body);
    return {HttpStatus::Ok};
  }
  if (request.method == "GET") {
    std::optional<std::string> bytes = call.store.FindPicture(member.idx, name);
    return bytes ? WebReply{HttpStatus::Ok, std::move(*bytes), "image/png"} : WebReply{HttpStatus::NotFound};
  }
  if (request.method == "DELETE") {
    return {call.store.RemovePicture(member.idx, name) ? HttpStatus::Ok : HttpStatus::NotFound};
  }
  return {HttpStatus::MethodNotAllowed};
}

WebReply ServePicture(const ServerContext& context, const WebRequest& request, std::string_view name) {
  if (context.options.UnderMaintenance()) return {HttpStatus::ServiceUnavailable};
  Parameters parameters;
  // Only the query holds parameters here, as the body of a PUT is the picture itself.
  parameters.AddEncoded(request.query);
  WebReply reply;
  try {
    // The Refusal is caught outside Transact, so that it leaves the transaction as an exception
    // and undoes it. A status such as NotFound is an ordinary return.
    context.store.Transact([&] { reply = TouchPicture(Call(context, parameters), request, name); });
  } catch (const Refusal& refusal) {
    reply = {HttpStatus::Forbidden, refusal.what()};
  }
  return reply;
}

WebReply ServeEndpoint(const ServerContext& context, const WebRequest& request, const Endpoint& endpoint) {
  if (request.method != endpoint.method) return {HttpStatus::MethodNotAllowed};
  Parameters parameters;
  // The query goes first, and the first of two equal names holds, so a form cannot override a
  // value in the address.
  parameters.AddEncoded(request.query);
  parameters.AddEncoded(request.body);
  // Ok covers refusals as well, whose result code is in the JSON text.
  return {HttpStatus::Ok, endpoint.answer(context, parameters), "application/json"};
}

}  // namespace

WebReply Route(const ServerContext& context, const WebRequest& request) {
  for (const Endpoint& endpoint : Endpoints()) {
    // A wrong method on a known name ends in MethodNotAllowed and does not go on to the bucket.
    if (request.path == endpoint.name) return ServeEndpoint(context, request, endpoint);
  }
  if (const auto name = ObjectName(request.path, context.options)) {
    return ServePicture(context, request, *name);
  }
  return {HttpStatus::NotFound};
}

}  // namespace pluvenna
