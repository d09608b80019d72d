#include "server/http_front.h"

#include <fmt/format.h>
#include <httplib.h>

#include <optional>

#include "base/log.h"
#include "base/text_scan.h"
#include "base/user_error.h"
#include "server/guarded_server.h"
#include "server/routes.h"

namespace pluvenna {
namespace {

using httplib::Request;
using httplib::Response;

// Longer than any path that is served, and short enough for the library's recursive pattern matching.
constexpr std::size_t kMaxPathBytes = 200;
constexpr std::size_t kWorkerCount = 16;

void Send(WebReply reply, Response& response) {
  response.status = static_cast<int>(reply.status);
  response.set_header("Content-Type", reply.contentType);
  response.body = std::move(reply.body);
}

WebReply Answer(const ServerContext& context, const Request& request, std::string_view body) {
  std::string_view query = request.target;
  TakeUntil(query, '?');
  try {
    return Route(context, {request.method, std::string_view(request.path).substr(1), query, body});
  } catch (const std::exception& error) {
    LogError("The server failed to answer a request: {}", error.what());
    return {HttpStatus::InternalError};
  }
}

// The size is counted here too, because a chunked body does not declare it.
WebReply ReadAndAnswer(const ServerContext& context, const Request& request,
                       const httplib::ContentReader& read) {
  std::string body;
  bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > kMaxBodyBytes;
  const bool whole = read([&](const char* bytes, std::size_t count) {
    tooLarge = body.size() + count > kMaxBodyBytes;
    if (!tooLarge) body.append(bytes, count);
    return !tooLarge;
  });
  if (!whole) return {tooLarge ? HttpStatus::PayloadTooLarge : HttpStatus::BadRequest};
  return Answer(context, request, body);
}

// The library would wait for the body of a POST that announces none.
bool HasBody(const Request& request) {
  return (request.method == "POST" || request.method == "PUT") &&
         (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"));
}

// A line break would slip past the handlers' pattern, and the library would then read the body by itself.
bool IsPlausible(std::string_view path) {
  return path.starts_with('/') && path.size() <= kMaxPathBytes &&
         path.find_first_of("\r\n") == std::string_view::npos;
}

// The answer that the head of a request settles, or none when its body has to be read first.
std::optional<WebReply> AnswerToHead(const ServerContext& context, const Request& request) {
  if (!IsPlausible(request.path)) return WebReply{HttpStatus::NotFound};
  if (!HasBody(request)) return Answer(context, request, "");
  if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
    return WebReply{HttpStatus::UnsupportedMediaType};
  }
  return std::nullopt;
}

}  // namespace

HttpFront::HttpFront(const ServerContext& context, const std::string& host, int wantedPort)
    : context(context), server(MakeGuardedServer()) {
  Configure();
  Bind(host, wantedPort);
  acceptor = std::thread([this] { server->listen_after_bind(); });
  // Until it runs, the server would not hear a request to stop.
  while (!server->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
  server->stop();
  acceptor.join();
}

void HttpFront::Configure() {
  server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
  server->set_tcp_nodelay(true);

  // Only a request with a body goes on from here, to a handler that reads it without the 8 KB limit on forms.
  server->set_pre_routing_handler([this](const Request& request, Response& response) {
    std::optional<WebReply> reply = AnswerToHead(context, request);
    if (!reply) return httplib::Server::HandlerResponse::Unhandled;
    Send(std::move(*reply), response);
    return httplib::Server::HandlerResponse::Handled;
  });
  const auto withBody = [this](const Request& request, Response& response,
                               const httplib::ContentReader& read) {
    Send(ReadAndAnswer(context, request, read), response);
  };
  server->Post(".*", withBody);
  server->Put(".*", withBody);
}

void HttpFront::Bind(const std::string& host, int wantedPort) {
  // The library's own options would let a second server share the port unnoticed.
  auto listener = std::make_shared<socket_t>();
  server->set_socket_options([listener](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listener = socket;
  });
  if (wantedPort == 0) {
    port = server->bind_to_any_port(host);
  } else if (server->bind_to_port(host, wantedPort)) {
    port = wantedPort;
  }
  if (port <= 0) {
    throw UserError(
        fmt::format("Cannot listen on {}:{}: the port is taken, or the address is not this machine's.", host,
                    wantedPort));
  }
  // The library lets five connections queue. More than that at once would each stall for a second.
  listen(*listener, SOMAXCONN);
}

}  // namespace pluvenna
