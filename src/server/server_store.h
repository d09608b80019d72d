// Everything that the server remembers, and the only home of its SQL. Owned by GameServer.
// Any thread may call Transact; the other methods are for use inside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"
#include "server/mail.h"
#include "server/member.h"

namespace pluvenna {

struct Letter {
  std::int64_t idx = 0;
  Mail mail;
};

struct CloudSave {
  std::string user;
  std::string slimes;
  std::string buildings;
  std::string activities;
};

class ServerStore {
 public:
  // Creates the folder, for its owner only. Throws a UserError when it cannot be used.
  explicit ServerStore(const std::filesystem::path& folder);

  void Transact(const std::function<void()>& work) { database.Transact(work); }

  std::optional<Member> FindMember(std::int64_t idx);
  std::optional<Member> FindMemberByDigest(std::string_view idDigest);
  // Returns the new member's index. The rest of the member arrives with Update.
  std::int64_t AddMember(std::string_view idDigest);
  void Update(const Member& member);

  void AddMail(std::int64_t member, const Mail& mail);
  // Oldest first.
  std::vector<Letter> Mailbox(std::int64_t member);
  std::size_t MailCount(std::int64_t member);
  void RemoveMail(std::int64_t letter);

  // The member who was credited for this order, if any.
  std::optional<std::int64_t> OrderOwner(std::string_view orderId);
  void AddOrder(std::string_view orderId, std::int64_t member);

  void PutSave(std::int64_t member, const CloudSave& save);
  std::optional<CloudSave> FindSave(std::int64_t member);

  void PutPicture(std::int64_t member, std::string_view name, std::string_view bytes);
  std::optional<std::string> FindPicture(std::int64_t member, std::string_view name);
  std::size_t PictureCount(std::int64_t member);
  // Whether there was such a picture.
  bool RemovePicture(std::int64_t member, std::string_view name);

 private:
  Database database;
};

}  // namespace pluvenna
