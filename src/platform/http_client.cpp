/*
 * Sends requests and runs their completions from Poll, not from Send. Send files an Exchange under
 * a new id, CollectLanded stores the response that arrives under that id, and Poll removes the
 * answered exchanges and completes them.
 */
#include "platform/http_client.h"

#include "platform/http_transfers.h"

namespace pluvenna {
namespace {

HttpResponse NoNetwork() { return {.error = "The network is off"}; }

}  // namespace

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Completion completion) {
  Exchange& exchange = exchanges[++lastId];
  exchange.completion = std::move(completion);
  if (network == NetworkState::Off) {
    exchange.response = NoNetwork();
    return;
  }
  // The limit can only shorten: 30 seconds become 5 under a limit of 5, and stay 30 under a limit
  // of 60.
  if (longestTimeout) request.timeout = std::min(request.timeout, *longestTimeout);
  if (!transfers) transfers = std::make_unique<HttpTransfers>();
  transfers->Start(lastId, std::move(request));
  // In lockstep the transfer is over when Send returns, but its completion still waits for Poll.
  if (lockstep) WaitUntilLanded();
}

void HttpClient::Poll() {
  if (exchanges.empty() || network == NetworkState::Hold) return;
  CollectLanded();

  // A completion may send the next request, so the finished ones leave the table first.
  std::vector<Exchange> finished;
  for (auto entry = exchanges.begin(); entry != exchanges.end();) {
    if (entry->second.response) {
      finished.push_back(std::move(entry->second));
      entry = exchanges.erase(entry);
    } else {
      ++entry;
    }
  }
  for (const Exchange& exchange : finished) {
    // The network state is read again for each completion, so a response that had landed is
    // withheld once the network is off.
    exchange.completion(network == NetworkState::Off ? NoNetwork() : *exchange.response);
  }
}

void HttpClient::WaitUntilLanded() {
  if (transfers) transfers->WaitUntilIdle();
}

void HttpClient::CollectLanded() {
  if (!transfers) return;
  // An exchange stays in the table until it has a response, so at() finds the id of each transfer
  // that lands.
  for (auto& [id, response] : transfers->TakeLanded()) exchanges.at(id).response = std::move(response);
}

}  // namespace pluvenna
