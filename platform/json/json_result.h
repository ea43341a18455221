#pragma once
#include <optional>
#include <string>
#include <utility>

namespace Quendra {

// What a JSON read gives: the value, or the reason there is none. Never both.
template <class T>
class JsonResult {
public:
    static JsonResult Success(T value) {
        JsonResult result;
        result.mValue.emplace(std::move(value));
        return result;
    }
    static JsonResult Failure(std::string error) {
        JsonResult result;
        result.mError = std::move(error);
        return result;
    }

    bool Ok() const { return mValue.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only valid when Ok().
    T& Value() { return *mValue; }
    const T& Value() const { return *mValue; }
    // The failure text, e.g. "UserItems[2].Amount: expected an integer, got a string"; empty on success.
    const std::string& Error() const { return mError; }

private:
    std::optional<T> mValue;
    std::string mError;
};

} // namespace Quendra
