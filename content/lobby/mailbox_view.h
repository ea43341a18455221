#pragma once

namespace Quendra {

class MailboxPanel;
namespace UI {
class RectTransform;
}

// The mailbox page: one row per item with its action and delete buttons, or the no-mail note.
MailboxPanel* BuildMailboxView(UI::RectTransform* parent);

} // namespace Quendra
