#pragma once
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace Quendra {

// The outcome of an operation that can fail: a value, or an error message saying why not. Creation that
// can fail returns one of these instead of throwing through the frame.
template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result Fail(std::string error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool IsOk() const { return mData.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    // The value; only valid when IsOk() (a programmer error otherwise).
    T& Value() & {
        assert(IsOk());
        return std::get<0>(mData);
    }
    const T& Value() const& {
        assert(IsOk());
        return std::get<0>(mData);
    }
    T&& Value() && {
        assert(IsOk());
        return std::get<0>(std::move(mData));
    }

    // The value, or the fallback when this is an error.
    T ValueOr(T fallback) const { return IsOk() ? std::get<0>(mData) : std::move(fallback); }

    // The error message; empty when IsOk().
    const std::string& Error() const {
        static const std::string kNone;
        return IsOk() ? kNone : std::get<1>(mData);
    }

private:
    template <std::size_t I, class V>
    Result(std::in_place_index_t<I> tag, V&& v) : mData(tag, std::forward<V>(v)) {}

    std::variant<T, std::string> mData;
};

// The outcome of an operation that returns nothing but can fail.
template <>
class [[nodiscard]] Result<void> {
public:
    static Result Ok() { return Result(true, {}); }
    static Result Fail(std::string error) { return Result(false, std::move(error)); }

    bool IsOk() const { return mOk; }
    explicit operator bool() const { return mOk; }
    // The error message; empty when IsOk().
    const std::string& Error() const { return mError; }

private:
    Result(bool ok, std::string error) : mOk(ok), mError(std::move(error)) {}

    bool mOk;
    std::string mError;
};

} // namespace Quendra
