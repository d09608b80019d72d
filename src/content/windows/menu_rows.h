// The prefabs of the rows in the bottom menu's panels.
#pragma once

namespace pluvenna {

class Node;

void BuildBackgroundRow(Node& node);
void BuildSkillButton(Node& node);
void BuildSkillRow(Node& node);
void BuildUpgradeRow(Node& node);
void BuildSlimeRow(Node& node);
void BuildRideRow(Node& node);

}  // namespace pluvenna
