/*
 * Builds the letters that carry cash. Each keeps the default type, kCashMailType, which is the one
 * that Receive credits when the letter is taken.
 */
#include "server/mail.h"

namespace pluvenna {
namespace {

constexpr int kWelcomeCash = 100;

}  // namespace

Mail CashMail(int cash, const MailText& text) {
  return {.count = cash, .korean = text, .english = text, .japanese = text, .chinese = text};
}

Mail WelcomeMail() {
  return {.count = kWelcomeCash,
          .korean = {"환영 선물", "슬라임 섬에 오신 것을 환영해요!"},
          .english = {"Welcome gift", "Welcome to the slimes' island!"},
          .japanese = {"ウェルカムギフト", "スライムの島へようこそ！"},
          .chinese = {"欢迎礼物", "欢迎来到史莱姆小岛！"}};
}

// Stands for one day's share, so a member who was away for three days gets three of these, not one
// with the sum.
Mail DailyCashMail(int cash) {
  return {.count = cash,
          .korean = {"오늘의 보석", "패키지의 매일 보석이 도착했어요."},
          .english = {"Today's gems", "Your package's daily gems are here."},
          .japanese = {"今日のジェム", "パッケージのジェムが届きました。"},
          .chinese = {"今日宝石", "礼包的每日宝石已送达。"}};
}

}  // namespace pluvenna
