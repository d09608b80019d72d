// Lets a record list its fields once, for reading and writing alike (base/json_codec.h does both).
//
//   struct PaperData {
//     int index = 0;
//     float timer = 0;
//
//     JSON_RECORD("PaperData", index, timer)
//   };
//
// The fields' names are the JSON keys, in the order listed. The first argument is the type's name in hints.
#pragma once

#define JSON_RECORD(typeName, ...)                        \
  static constexpr const char* kTypeName = typeName;      \
  static constexpr const char* kFieldList = #__VA_ARGS__; \
  template <class Visitor>                                \
  void VisitFields(Visitor&& visitor) {                   \
    visitor(__VA_ARGS__);                                 \
  }                                                       \
  template <class Visitor>                                \
  void VisitFields(Visitor&& visitor) const {             \
    visitor(__VA_ARGS__);                                 \
  }
