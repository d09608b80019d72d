// A gift in a member's mailbox, and the letters that the server writes itself.
#pragma once

#include <string>

#include "base/json_record.h"
#include "protocol/replies.h"

namespace pluvenna {

struct MailText {
  std::string title;
  std::string desc;

  JSON_RECORD("MailText", title, desc)
};

struct Mail {
  int type = kCashMailType;
  int count = 0;
  MailText korean;
  MailText english;
  MailText japanese;
  MailText chinese;

  JSON_RECORD("Mail", type, count, korean, english, japanese, chinese)
};

// Cash, with the same words in every language.
Mail CashMail(int cash, const MailText& text);

Mail WelcomeMail();
Mail DailyCashMail(int cash);

}  // namespace pluvenna
