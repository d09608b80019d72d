/*
 * Fills and opens the window of received rewards. Initialize hides all the rows and InitializeList
 * turns on those in use, so it must run first, or rows of the last result would stay.
 */
#include "shell/result_pop.h"

#include "core/game_manager.h"
#include "shell/language_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {

void ResultPop::Initialize(std::string_view desc) {
  click = false;
  descText->SetText(desc);
  for (VellText* line : descList) line->GetNode().SetActive(false);
}

void ResultPop::InitializeList(int index, std::string_view desc) {
  if (index >= std::ssize(descList)) return;
  descList[index]->GetNode().SetActive(true);
  descList[index]->SetText(desc);
}

void ShowResult(std::string_view title, const std::vector<std::string>& lines) {
  ResultPop& result = *GameManager::Instance->mResultPop;
  result.Initialize(title);
  for (int i = 0; i < std::ssize(lines); ++i) result.InitializeList(i, lines[i]);
  result.Show();
}

std::string RewardLine(std::string_view currency, std::int64_t amount) {
  // An amount of 1234567 reads 1,234,567, and zero still shows as 0.
  return LanguageManager::StringFormat("{0} {1:#,##0}", currency, amount);
}

}  // namespace pluvenna
