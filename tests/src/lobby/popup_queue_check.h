#pragma once
// The property the stored popup queue fuzzing checks on any stored text, shared by the fuzz target and the
// corpus test: reading never throws or crashes, every kept item can be described for the log, and the queue
// written again reads back to the same queue.
#include "lobby/popup_queue_item.h"
#include "platform/json/json.h"

#include <string>
#include <string_view>

namespace PopupQueueFuzz {

// Empty when the text behaved, else what went wrong; kept counts the items read.
inline std::string CheckStoredQueue(std::string_view text, std::size_t& kept) {
    const auto queue = Quendra::UI::PopupQueueItem::ReadQueue(text);
    kept += queue.size();
    for (const auto& item : queue) (void)item.ToString();
    const std::string written = Quendra::Json::Write(queue);
    const auto again = Quendra::UI::PopupQueueItem::ReadQueue(written);
    if (again.size() != queue.size()) return "the written queue read back with another length";
    if (Quendra::Json::Write(again) != written) return "the written queue read back differently";
    return {};
}

} // namespace PopupQueueFuzz
