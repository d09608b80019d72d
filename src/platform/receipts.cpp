/*
 * Unwraps receipts one JSON text at a time. The general reader fills the fields listed in
 * JSON_RECORD, and each further level is then read from one of those strings.
 */
#include "platform/receipts.h"

#include "base/json_codec.h"

namespace pluvenna {

GooglePayloadData GooglePayloadData::FromJson(std::string_view text) {
  // Qualified, because the plain name would find this struct's own FromJson.
  auto payload = pluvenna::FromJson<GooglePayloadData>(text);
  payload.JsonData = pluvenna::FromJson<GoogleJsonData>(payload.json);
  return payload;
}

AppleReceiptData AppleReceiptData::FromJson(std::string_view text) {
  return pluvenna::FromJson<AppleReceiptData>(text);
}

GoogleReceiptData GoogleReceiptData::FromJson(std::string_view text) {
  GoogleReceiptData receipt{AppleReceiptData::FromJson(text)};
  receipt.PayloadData = pluvenna::FromJson<GooglePayloadData>(receipt.Payload);
  return receipt;
}

PayloadData PayloadData::FromJson(std::string_view text) {
  auto payload = pluvenna::FromJson<PayloadData>(text);
  payload.JsonData = pluvenna::FromJson<pluvenna::JsonData>(payload.receipt);
  return payload;
}

GooglePurchase GooglePurchase::FromJson(std::string_view text) {
  GooglePurchase purchase{AppleReceiptData::FromJson(text)};
  // Uses the struct's own reader, which goes on to fill `JsonData`; the general one would stop at
  // the two strings.
  purchase.PayloadData = PayloadData::FromJson(purchase.Payload);
  return purchase;
}

}  // namespace pluvenna
