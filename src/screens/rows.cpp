/*
 * Takes rows from the object pool, gives them back, and formats the countdowns and amounts that
 * rows show.
 */
#include "screens/rows.h"

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/text_format.h"
#include "engine/ui/button.h"
#include "world/pooling_manager.h"

namespace pluvenna {

Node& TakeRow(std::string_view key, Node& parent, std::size_t index) {
  Node& row = *PoolingManager::Instance->InstantiateList(key, 1, parent);
  for (const Button* button : row.GetAllInChildren<Button>()) {
    std::string& name = button->GetNode().name;
    // A row that has been in use before still has its old number.
    name.erase(name.find_last_not_of("0123456789") + 1);
    // "Buy12" taken for index 3 becomes "Buy3"; without the erase it would be "Buy123".
    name += std::to_string(index);
  }
  return row;
}

void ReturnRow(Node& row, std::string_view key) { PoolingManager::Instance->Destroy(row, key); }

std::string CountdownText(float seconds) {
  // 75.9 gives "01:15", 3725 gives "02:05" and a negative time gives "00:00".
  const TimeSpan span = TimeSpan::FromSeconds(std::max(std::trunc(seconds), 0.0f));
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string AmountText(int amount) { return FormatNumber(amount, "#,##0"); }

}  // namespace pluvenna
