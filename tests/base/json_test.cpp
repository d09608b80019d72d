/*
 * Checks the JSON codec in both directions: how numbers, text and records are written, what
 * reading forgives, and which input it answers with a JsonError. Most tests go through Pet, a
 * record that can contain itself, so they reach nested fields and the depth limit as well.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/json_codec.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// No name belongs to 0, the value that a new Pet has.
enum class Mood { CALM = 1, GLAD = 200 };

// Some defaults differ from zero and empty, so that a test can tell a field that was kept from one
// that was cleared.
struct Pet {
  NullableText name;
  int age = 3;
  Mood mood{};
  Table<int> toys{{"ball", 1}};
  std::vector<Pet> young;

  JSON_RECORD("Pet", name, age, mood, toys, young)
};

TEST(Json, WritesRealNumbersInTheShortestOfTwoForms) {
  // The short form is used only if it reads back as the same number. A third needs nine digits as
  // a float, while 0.1 does with one.
  EXPECT_EQ(ToJson(std::vector{0.1f, -0.0f, 1 / 3.0f, 0.0001f, 0.00001f, 9999999.f, 1e7f, 16777216.f, NAN}),
            "[0.1,0,0.333333343,0.0001,1E-05,9999999,1E+07,16777216,null]");
  EXPECT_EQ(ToJson(std::vector{0.1, 0.1 + 0.2, 1e15, 1e-100}), "[0.1,0.30000000000000004,1E+15,1E-100]");
  EXPECT_THAT(FromJson<std::vector<float>>(R"([0.333333343,1E-05,"2.5",null])"),
              ElementsAre(1 / 3.0f, 1e-5f, 2.5f, 0));
}

TEST(Json, EscapesEverythingButPlainAscii) {
  const std::string text = "\"\\\b\t\n\f\r\x01\x7F<>/하😀";
  EXPECT_EQ(ToJson(text), R"("\"\\\b\t\n\f\r\u0001\u007F\u003C>/\uD558\uD83D\uDE00")");
  EXPECT_EQ(FromJson<std::string>(ToJson(text)), text);
  // An overlong slash and an encoded surrogate, both invalid UTF-8. Each of the five bytes becomes
  // a replacement character of its own.
  EXPECT_EQ(ToJson(std::string("\xC0\xAF\xED\xA0\x80")), R"("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")");
}

TEST(Json, WritesARecordWithItsHintNullsAndEnumerationNames) {
  const Pet pet{.young = {{.name = "", .mood = Mood::GLAD, .toys = {}}}};
  const std::string text = ToJson(pet, "$");
  EXPECT_EQ(text, R"({"$":"Pet, Pluvenna","name":null,"age":3,"mood":"0","toys":{"ball":1},"young":[)"
                  R"({"$":"Pet, Pluvenna","name":"","age":3,"mood":"GLAD","toys":{},"young":[]}]})");
  // The second writing matches only if reading accepts the hint and keeps a null name apart from
  // an empty one.
  EXPECT_EQ(ToJson(FromJson<Pet>(text), "$"), text);
}

TEST(Json, KeepsDefaultsSkipsStrangersAndReplacesTablesWhole) {
  // The default toy is gone, not merged with the new ones, and these keep the order of the text,
  // not of the alphabet.
  const Pet pet = FromJson<Pet>(R"({"colour": [1, {}], "mood": 1, "toys": {"z": "2", "a": 3}})");
  EXPECT_EQ(pet.age, 3);
  EXPECT_EQ(pet.mood, Mood::CALM);
  EXPECT_THAT(pet.toys, ElementsAre(Pair("z", 2), Pair("a", 3)));
}

TEST(Json, AnswersEveryBadTextWithAnError) {
  // The explicit length 4 keeps the zero byte and the x after it in the text. 2147483648 is one
  // more than an int holds. The million brackets must end in an error before the nesting uses up
  // the stack.
  const std::string bad[] = {
      "[]",
      "null",
      "{} {}",
      std::string("{}\0x", 4),
      R"({"age": 1.5})",
      R"({"age": 2147483648})",
      R"({"age": 1e999})",
      R"({"age": null})",
      R"({"age": true})",
      R"({"name": 7})",
      R"({"mood": "SAD"})",
      R"({"toys": []})",
      R"({"young": [null]})",
      R"({"name": "\uD83D"})",
      "{\"name\": \"\xFF\"}",
      "{\"name\": \"\xF0\x9F",
      "{\"x\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}",
      std::string(1'000'000, '['),
  };
  for (const std::string& text : bad) EXPECT_THROW(FromJson<Pet>(text), JsonError) << text.substr(0, 80);

  const std::string whole = ToJson(Pet{.name = "하트", .young = {{}}});
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(FromJson<Pet>(whole.substr(0, length)), JsonError) << length;
  }
}

TEST(Json, AnErrorNamesItsPlace) {
  EXPECT_THAT([] { FromJson<Pet>(R"({"young": [{}, {"toys": {"rope": "long"}}]})"); },
              ThrowsMessage<JsonError>(HasSubstr("young.1.toys.rope: expected a whole number")));
  // A misspelt field is an error for this author, while the default skips unknown fields.
  EXPECT_THAT([] { FromJson<Pet>(R"({"aeg": 1})", JsonAuthor::Designer); },
              ThrowsMessage<JsonError>(HasSubstr("aeg: there is no such field")));
}

TEST(Json, RefusesToWriteWhatItWouldNotRead) {
  Pet pet;
  // Each turn wraps the pet in a new one, so the nesting grows until it exceeds the limit that
  // reading keeps.
  for (int generation = 0; generation < kMaxJsonDepth; ++generation) pet = Pet{.young = {pet}};
  EXPECT_THROW(ToJson(pet), JsonError);
}

}  // namespace
}  // namespace pluvenna
