/*
 * Builds cue profiles from two sources: a style's colours laid over a fixed six-section outline,
 * or JSON text checked field by field. Reading checks size, syntax, kind, effect and then
 * sections, and the first failure ends it with a reason in error and no profile. The small helpers
 * write their output only on success, so a failed optional field leaves the default standing.
 */
#include "content/visuals/cue_profile.h"

#include <array>
#include <utility>
#include "platform/json/json.h"

namespace Quendra {

namespace {

constexpr std::array<std::pair<std::string_view, CueSpecial>, 4> kSpecials = {{
    {"None", CueSpecial::None},
    {"EnergyBlade", CueSpecial::EnergyBlade},
    {"Fire", CueSpecial::Fire},
    {"Aura", CueSpecial::Aura},
}};

// Takes a number from lo to hi, both ends included. A missing key, another type or a value outside
// the range returns false and leaves out as it was.
bool Share(const JsonValue& section, std::string_view key, float lo, float hi, float& out) {
    const auto value = section.Find(key);
    if (!value || !value->IsNumber()) return false;
    const double v = value->GetDouble();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // too.
    if (!(v >= lo && v <= hi)) return false;
    out = static_cast<float>(v);
    return true;
}

// Needs exactly three numbers from 0 to 1; alpha is not read and becomes 1. The parts gather in a
// local array first, so a bad third part cannot leave a half-changed colour.
bool Rgb(const JsonValue& section, Color& out) {
    const auto value = section.Find("Colour");
    if (!value || !value->IsArray() || value->Size() != 3) return false;
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue part = value->At(i);
        if (!part.IsNumber() || !(part.GetDouble() >= 0.0 && part.GetDouble() <= 1.0)) return false;
        c[i] = static_cast<float>(part.GetDouble());
    }
    out = Color{c[0], c[1], c[2], 1.0f};
    return true;
}

} // namespace

// Each section starts where the one before ends and with the same radius, so the outline has no
// gaps or steps: the shaft widens from 0.00459 to 0.0084, where the joint takes over. Change a
// boundary or radius on both sides. The shaft has grain for every style, the butt only when the
// style says so.
CueProfile CueProfile::Of(const CueStyle& style) {
    constexpr float kTip = 0.0045f, kButt = 0.0105f;
    CueProfile profile;
    profile.Special = style.Special;
    profile.Sections = {
        {"Tip", 0.0f, 0.006f, kTip, kTip, style.Tip, 0.1f, false},
        {"Ferrule", 0.006f, 0.025f, kTip, kTip * 1.02f, Color::FromBytes(240, 238, 230), 0.6f, false},
        {"Shaft", 0.025f, 0.5f, kTip * 1.02f, kButt * 0.8f, style.Shaft, 0.4f, true},
        {"Joint", 0.5f, 0.52f, kButt * 0.8f, kButt * 0.82f, style.Joint, 0.9f, false},
        {"Butt", 0.52f, 0.985f, kButt * 0.82f, kButt, style.Butt, 0.7f, style.Grain},
        {"Bumper", 0.985f, 1.0f, kButt, kButt * 0.9f, Color::FromBytes(15, 15, 15), 0.2f, false},
    };
    return profile;
}

std::optional<CueProfile> CueProfile::Read(std::string_view text, std::string& error) {
    if (text.size() > MaxTextBytes) {
        error = "model data of " + std::to_string(text.size()) + " bytes";
        return std::nullopt;
    }
    JsonDocument document;
    std::string parseError;
    if (!Json::Parse(text, JsonOptions{}, document, parseError) || !document.Root().IsObject()) {
        error = "model data is not JSON";
        return std::nullopt;
    }
    const JsonValue root = document.Root();
    const auto kind = root.Find("Kind");
    if (!kind || !kind->IsString() || kind->GetString() != "CueStickModel") {
        error = "not a cue model";
        return std::nullopt;
    }
    CueProfile profile;
    // Without this key the effect stays None. A key that is present must match a table name
    // exactly, case included, or the whole model is refused.
    if (const auto special = root.Find("Special")) {
        bool known = false;
        for (const auto& [name, value] : kSpecials)
            if (special->IsString() && special->GetString() == name) {
                profile.Special = value;
                known = true;
            }
        if (!known) {
            error = "unknown special effect";
            return std::nullopt;
        }
    }
    const auto sections = root.Find("Sections");
    if (!sections || !sections->IsArray() || sections->Size() == 0 || sections->Size() > MaxSections) {
        error = "a cue model needs 1 to " + std::to_string(MaxSections) + " sections";
        return std::nullopt;
    }
    // End of the last accepted section. After one that ends at 0.5, a start at 0.4 is refused,
    // while 0.5 or 0.6 passes, so gaps are allowed.
    float reached = 0.0f;
    for (std::size_t i = 0; i < sections->Size(); ++i) {
        const JsonValue entry = sections->At(i);
        CueSection section;
        const auto name = entry.IsObject() ? entry.Find("Name") : std::nullopt;
        const bool named = name && name->IsString() && !name->GetString().empty() && name->GetString().size() <= 32;
        // Sections run from the tip back without overlapping, each with some length and thickness.
        const bool shaped = named && Share(entry, "From", 0.0f, 1.0f, section.From) &&
                            Share(entry, "To", 0.0f, 1.0f, section.To) &&
                            Share(entry, "FrontRadius", 0.0f, MaxRadius, section.FrontRadius) &&
                            Share(entry, "BackRadius", 0.0f, MaxRadius, section.BackRadius) &&
                            Rgb(entry, section.Colour) && section.To > section.From && section.From >= reached &&
                            section.FrontRadius > 0.0f && section.BackRadius > 0.0f;
        if (!shaped) {
            error = "section " + std::to_string(i) + " is not a cue section";
            return std::nullopt;
        }
        section.Name = name->GetString();
        reached = section.To;
        // Gloss and grain are optional: a bad value is passed over and the section keeps 0.3 or no
        // grain.
        if (entry.Find("Gloss")) Share(entry, "Gloss", 0.0f, 1.0f, section.Gloss);
        if (const auto grain = entry.Find("Grain"); grain && grain->IsBoolean()) section.Grain = grain->GetBool();
        profile.Sections.push_back(std::move(section));
    }
    return profile;
}

} // namespace Quendra
