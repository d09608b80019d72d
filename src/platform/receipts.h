// The stores' receipts. Each holds the next as a JSON text. The readers throw a JsonError on a text that
// does not fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json_record.h"

namespace pluvenna {

struct GoogleJsonData {
  std::string orderId, packageName, productId;
  std::int64_t purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;

  JSON_RECORD("GoogleJsonData", orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken)
};

struct GooglePayloadData {
  // The purchase data exactly as the store signed it.
  std::string json;
  std::string signature;
  GoogleJsonData JsonData;

  // Also reads `json` into `JsonData`.
  static GooglePayloadData FromJson(std::string_view text);

  JSON_RECORD("GooglePayloadData", json, signature)
};

// The envelope that every store's receipt comes in. Apple's payload is opaque.
struct AppleReceiptData {
  std::string Store, TransactionID, Payload;

  static AppleReceiptData FromJson(std::string_view text);

  JSON_RECORD("AppleReceiptData", Store, TransactionID, Payload)
};

struct GoogleReceiptData : AppleReceiptData {
  GooglePayloadData PayloadData;

  // Also reads `Payload` into `PayloadData`, whose own `JsonData` it leaves empty.
  static GoogleReceiptData FromJson(std::string_view text);
};

using JsonData = GoogleJsonData;

// A payload in the form that calls its purchase data `receipt`.
struct PayloadData {
  std::string receipt;
  std::string signature;
  pluvenna::JsonData JsonData;

  // Also reads `receipt` into `JsonData`.
  static PayloadData FromJson(std::string_view text);

  JSON_RECORD("PayloadData", receipt, signature)
};

struct GooglePurchase : AppleReceiptData {
  pluvenna::PayloadData PayloadData;

  // Reads every level of the receipt.
  static GooglePurchase FromJson(std::string_view text);
};

}  // namespace pluvenna
