#pragma once
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "records/realtime/sync_mismatch_type.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/wire_forms.h"

namespace QuendraNetwork {

// The comparison shared by the four rule records, driven by their field lists: every rule field
// first (lists element by element, nested records field by field), then the ball snapshots.
class RuleDataComparison {
public:
    RuleDataComparison() = delete;

    // GameRules when any field before the snapshot differs, else the snapshot comparison of `a` against `b`.
    template <HasWireFields R>
    static SyncMismatchType Compare(const R& a, const R& b) {
        bool rulesEqual = true;
        std::apply(
            [&](const auto&... field) {
                ((rulesEqual = rulesEqual && RuleFieldEqual(a.*(field.Member), b.*(field.Member))), ...);
            },
            R::WireFields());
        if (!rulesEqual) return SyncMismatchType::GameRules;
        return CompareSnapshots(a.SyncTurnData, b.SyncTurnData);
    }

private:
    static SyncMismatchType CompareSnapshots(const std::optional<QuendraNetwork::SyncTurnData>& a,
                                             const std::optional<QuendraNetwork::SyncTurnData>& b) {
        if (a && b) return a->IsEqualTo(*b);
        return a || b ? SyncMismatchType::TransformData : SyncMismatchType::OK;
    }

    // The snapshot is compared on its own, after the rule fields.
    static bool RuleFieldEqual(const std::optional<QuendraNetwork::SyncTurnData>&,
                               const std::optional<QuendraNetwork::SyncTurnData>&) {
        return true;
    }
    template <class T>
    static bool RuleFieldEqual(const T& a, const T& b) {
        return ValueEqual(a, b);
    }

    template <class T>
    static bool ValueEqual(const T& a, const T& b) {
        if constexpr (HasWireFields<T>) {
            bool equal = true;
            std::apply(
                [&](const auto&... field) {
                    ((equal = equal && ValueEqual(a.*(field.Member), b.*(field.Member))), ...);
                },
                T::WireFields());
            return equal;
        } else {
            return a == b;
        }
    }
    template <class T>
    static bool ValueEqual(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!ValueEqual(a[i], b[i])) return false;
        return true;
    }
};

} // namespace QuendraNetwork
