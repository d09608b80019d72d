#include "server/routes.h"

#include <fmt/format.h>

#include "protocol/picture_name.h"
#include "server/endpoints.h"
#include "server/membership.h"
#include "server/refusal.h"

namespace pluvenna {
namespace {

// A picture's name says whose it is, and nobody else may touch it.
WebReply TouchPicture(const Call& call, const WebRequest& request, std::string_view name) {
  const Member member = Identify(call);
  if (name != kStorageTestFile || !call.options.dev) {
    const std::optional<PictureName> picture = PictureName::Parse(name);
    if (!picture) return {HttpStatus::BadRequest};
    if (picture->memberIdx != std::to_string(member.idx)) return {HttpStatus::Forbidden};
  }

  if (request.method == "PUT") {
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
  Parameters parameters;
  parameters.AddEncoded(request.query);
  WebReply reply;
  try {
    context.store.Transact([&] { reply = TouchPicture(Call(context, parameters), request, name); });
  } catch (const Refusal& refusal) {
    reply = {HttpStatus::Forbidden, refusal.what()};
  }
  return reply;
}

WebReply ServeEndpoint(const ServerContext& context, const WebRequest& request, const Endpoint& endpoint) {
  if (request.method != endpoint.method) return {HttpStatus::MethodNotAllowed};
  Parameters parameters;
  parameters.AddEncoded(request.query);
  parameters.AddEncoded(request.body);
  return {HttpStatus::Ok, endpoint.answer(context, parameters), "application/json"};
}

}  // namespace

WebReply Route(const ServerContext& context, const WebRequest& request) {
  for (const Endpoint& endpoint : Endpoints()) {
    if (request.path == endpoint.name) return ServeEndpoint(context, request, endpoint);
  }
  static const std::string pictures = fmt::format("{}{}/", ServerData::STORAGE, kPictureFolder);
  if (request.path.starts_with(pictures))
    return ServePicture(context, request, request.path.substr(pictures.size()));
  static const std::string testFile = fmt::format("{}{}", ServerData::STORAGE, kStorageTestFile);
  if (context.options.dev && request.path == testFile)
    return ServePicture(context, request, kStorageTestFile);
  return {HttpStatus::NotFound};
}

}  // namespace pluvenna
