/*
 * Ties each test record to the JSON layer by building a table that pairs JSON names with pointers
 * to the record's members. Every JsonInfo keeps its table in a function-local static, so the first
 * call builds it and later calls return a reference to the same object. Step and its two derived
 * records refer to each other: the base lists its subtypes, and each subtype names its base and
 * registers only what it adds.
 */
#include "json_test_records.h"

#include "platform/json/json.h"

namespace JsonTest {

using Quendra::JsonField;

const Quendra::JsonRecordInfo& Inner::JsonInfo() {
    static const auto info = Quendra::JsonRecord<Inner>("JsonTest.Inner", JsonField("Value", &Inner::Value),
                                                        JsonField("Label", &Inner::Label));
    return info;
}

const Quendra::JsonRecordInfo& Everything::JsonInfo() {
    using E = Everything;
    // JsonNullMembers is the one data member without an entry here. A member added to the struct
    // gets its JSON name only by being added to this list too.
    static const auto info = Quendra::JsonRecord<E>(
        "JsonTest.Everything", JsonField("Flag", &E::Flag), JsonField("Small", &E::Small),
        JsonField("Short", &E::Short), JsonField("Int", &E::Int), JsonField("Long", &E::Long),
        JsonField("ULong", &E::ULong), JsonField("Single", &E::Single), JsonField("Double", &E::Double),
        JsonField("Text", &E::Text), JsonField("NullableText", &E::NullableText),
        JsonField("NullableInt", &E::NullableInt), JsonField("Colour", &E::Colour), JsonField("Flags", &E::Flags),
        JsonField("Id", &E::Id), JsonField("When", &E::When), JsonField("MaybeWhen", &E::MaybeWhen),
        JsonField("Span", &E::Span), JsonField("Bytes", &E::Bytes), JsonField("SmallList", &E::SmallList),
        JsonField("NullableList", &E::NullableList), JsonField("Inners", &E::Inners), JsonField("Nested", &E::Nested),
        JsonField("ByColour", &E::ByColour), JsonField("ById", &E::ById), JsonField("ByNumber", &E::ByNumber),
        JsonField("Pairs", &E::Pairs));
    return info;
}

const Quendra::JsonRecordInfo& Step::JsonInfo() {
    // A further kind of step has to join this list as well as name Step as the base in its own
    // table.
    static const auto info = Quendra::JsonRecord<Step>("JsonTest.Step", JsonField("StepIndex", &Step::StepIndex),
                                                       Quendra::JsonSubtypes<ShotStep, ScoreStep>());
    return info;
}

const Quendra::JsonRecordInfo& ShotStep::JsonInfo() {
    static const auto info = Quendra::JsonRecord<ShotStep>("JsonTest.ShotStep", Quendra::JsonBase<Step>(),
                                                           JsonField("MaximumAttempts", &ShotStep::MaximumAttempts));
    return info;
}

const Quendra::JsonRecordInfo& ScoreStep::JsonInfo() {
    // Doubled is a const method with no storage behind it, so it goes through JsonComputed; a
    // TargetScore of 21 gives 42.
    static const auto info = Quendra::JsonRecord<ScoreStep>("JsonTest.ScoreStep", Quendra::JsonBase<Step>(),
                                                            JsonField("TargetScore", &ScoreStep::TargetScore),
                                                            Quendra::JsonComputed("Doubled", &ScoreStep::Doubled));
    return info;
}

const Quendra::JsonRecordInfo& Plan::JsonInfo() {
    static const auto info = Quendra::JsonRecord<Plan>("JsonTest.Plan", JsonField("Steps", &Plan::Steps));
    return info;
}

const Quendra::JsonRecordInfo& Strict::JsonInfo() {
    // Both members start at 0, so their value alone cannot tell an absent entry from a written 0.
    static const auto info =
        Quendra::JsonRecord<Strict>("JsonTest.Strict", Quendra::JsonRequiredField("Needed", &Strict::Needed),
                                    JsonField("Optional", &Strict::Optional));
    return info;
}

} // namespace JsonTest
