// What the panels do alike with their pooled rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pluvenna {

// A row from the pool `key`, under `parent`. Its buttons' names gain `index`, which tells them apart.
Node& TakeRow(std::string_view key, Node& parent, std::size_t index);
void ReturnRow(Node& row, std::string_view key);

// Makes `rows` exactly `count` long: keeps those it has, takes what is missing and gives back the rest.
template <class Row>
void FillRows(std::vector<Row*>& rows, std::size_t count, std::string_view key, Node& parent) {
  for (; rows.size() > count; rows.pop_back()) ReturnRow(rows.back()->GetNode(), key);
  while (rows.size() < count) rows.push_back(TakeRow(key, parent, rows.size()).template Get<Row>());
}

// The whole seconds as "mm:ss". Hours are not shown.
std::string CountdownText(float seconds);

// In groups of three digits.
std::string AmountText(int amount);

}  // namespace pluvenna
