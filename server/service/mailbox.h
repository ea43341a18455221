#pragma once
#include "server/service/mail_store.h"

namespace Quendra {

class PushHub;

// Keeps a new item in the account's mailbox and pushes it to the account's open connections.
void DeliverMail(PushHub& hub, MailStore& mail, MailStore::Item item);

} // namespace Quendra
