/*
 * Builds cue models as game objects: the stick itself, its picture for the power bar, and the
 * effect objects its profile calls for. Names and bundle data both end up as a CueProfile, and one
 * BuildInto overload turns that into components on a root object. Template and FromBundle build
 * nothing themselves; they wrap that call in an ObjectTemplate whose function runs it later on a
 * given root. Register plugs the name lookup and the bundle reader into the web client and the
 * asset manager. The tip lies at the origin and the body towards negative z.
 */
#include "content/match/cue_models.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "content/visuals/cue_profile.h"
#include "content/visuals/cue_styles.h"
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "content/visuals/game_sounds.h"
#include "content/visuals/table_visuals.h"
#include "match/cue_stick_effect.h"
#include "match/cue_stick_model.h"
#include "match/corvan_cue_effect.h"
#include "match/dragon_cue_effect.h"
#include "match/laser_cue_p_effect.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "table/laser_cue_p_blade_creator.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// A soft round spot, white, for the particles.
const TexturePtr& Spot() {
    // Made on the first call and shared by the glow materials after that. Alpha falls with the
    // square of the distance left to the rim: halfway out a is 0.5 and alpha 63, and the corners,
    // where d passes 1, clamp to 0 and stay clear.
    static const TexturePtr t = [] {
        const int n = 32;
        TexturePtr tex = Texture::Create(n, n, Color32{255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                tex->SetPixel(x, y, Color32{255, 255, 255, static_cast<uint8_t>(a * a * 255)});
            }
        return tex;
    }();
    return t;
}

MaterialPtr Glowing(Color colour) {
    MaterialPtr m = Material::Create(ShaderKind::Additive, colour);
    m->SetMainTexture(Spot());
    m->DoubleSided = true;
    return m;
}

GameObject* Child(GameObject* parent, const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

ParticleSystem* Particles(GameObject* parent, const char* name, Vector3 at, Color colour) {
    auto* p = Child(parent, name, at)->AddComponent<ParticleSystem>();
    p->StartColor = colour;
    // The tint travels in StartColor and the material stays white, so the colour is not applied
    // twice.
    p->SetSharedMaterial(Glowing(Color::White()));
    return p;
}

// The stick as the power bar shows it: upright, tip at the top, in the model's colours and shape.
TexturePtr Picture(const CueProfile& profile) {
    const int w = 16, h = 256;
    // The house cue's butt fills 14 of the 16 columns.
    const float columnsPerRadius = 7.0f / 0.0105f;
    TexturePtr t = Texture::Create(w, h, Color32{0, 0, 0, 0});
    for (int y = 0; y < h; ++y) {
        const float along = 1.0f - static_cast<float>(y) / (h - 1); // 0 at the tip, 1 at the bumper
        const CueSection* at = nullptr;
        // No break, so on a boundary shared by two sections the later one wins; a row that no
        // section covers stays transparent.
        for (const CueSection& s : profile.Sections)
            if (along >= s.From && along <= s.To) at = &s;
        if (!at) continue;
        const float k = (along - at->From) / std::max(at->To - at->From, 1e-6f);
        const float radius = at->FrontRadius + (at->BackRadius - at->FrontRadius) * k;
        // A radius of 0.0105 gives a half width of 7, which takes in the pixel centres 0.5 to 6.5
        // on both sides, 14 columns; thicker parts are cut at the picture's edge.
        const float half = std::min(radius * columnsPerRadius, w / 2.0f);
        for (int x = 0; x < w; ++x) {
            const float dx = std::fabs(x + 0.5f - w / 2.0f);
            // The inner 30 percent is lightened by a fifth as a highlight: at half width 7 the
            // limit is 2.1, so the four middle columns get it.
            if (dx <= half)
                t->SetPixel(
                    x, y, Color32::FromColor(Color::Lerp(at->Colour, Color::White(), dx < half * 0.3f ? 0.2f : 0.0f)));
        }
    }
    return t;
}

// The spark at the contact point, one short burst per strike.
std::shared_ptr<const ObjectTemplate> HitSpark() {
    static const auto spark =
        std::make_shared<const ObjectTemplate>(ObjectTemplate{"CueHitSpark", [](GameObject& root) {
                                                                  auto* p = root.AddComponent<ParticleSystem>();
                                                                  p->StartColor = Color{1.0f, 0.92f, 0.7f, 0.9f};
                                                                  p->SetSharedMaterial(Glowing(Color::White()));
                                                                  p->EmissionRate = 400;
                                                                  p->Duration = 0.08f;
                                                                  p->StartLifetime = 0.35f;
                                                                  p->StartSpeed = 1.2f;
                                                                  p->StartSize = 0.12f;
                                                                  p->Spread = 1.0f;
                                                                  p->Gravity = {0, -3.0f, 0};
                                                              }});
    return spark;
}

// Turns a finished stick into hilt and blade. The stick's parts are found by name, and one that is
// missing is skipped.
void AddEnergyBlade(GameObject* model, GameObject* stick, CueStickModel& cue, float length) {
    Transform* tr = stick->GetTransform();
    // The hilt is the butt half; the blade takes the shaft's place up to the tip.
    GameObject* hilt = Child(model, "Hilt", {});
    for (const char* part : {"Joint", "Butt", "Bumper"})
        if (Transform* t = tr->Find(part)) t->SetParent(hilt->GetTransform(), false);
    for (const char* part : {"Tip", "Ferrule", "Shaft"})
        if (Transform* t = tr->Find(part)) Object::DestroyImmediate(t->GetGameObject());
    const float bladeLength = length * 0.5f;
    // Root's units: the blade runs 46 of them along its forward, from z -46 to 0, 0.7 below its centre.
    const float unit = bladeLength / 46.0f;
    // Raising the root by 0.7 units cancels the -0.7 of the two markers below, which puts them on
    // the cue's axis; their -46 units come to -bladeLength, where the hilt begins.
    GameObject* root = Child(model, "BladeRoot", {0, 0.7f * unit, 0});
    root->GetTransform()->SetLocalScale(Vector3::One() * unit);
    GameObject* start = Child(root, "BladeStart", {0, -0.7f, -46});
    // Starts on the same spot as BladeStart, so the blade has no length between the two as built.
    GameObject* end = Child(root, "BladeEnd", {0, -0.7f, -46});
    // Hangs on the model, not on the scaled root, so that BladeHeight and the radii below stay in
    // table units.
    GameObject* blade = Child(model, "Blade", {0, 0, -bladeLength});
    // The mesh grows along its up axis: turned onto the cue's forward.
    blade->GetTransform()->SetLocalRotation(Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward()));
    auto* filter = blade->AddComponent<MeshFilter>();
    blade->AddComponent<MeshRenderer>()->SetSharedMaterial(
        Material::Create(ShaderKind::Unlit, Color{1.0f, 0.85f, 1.0f, 1}));
    auto* creator = model->AddComponent<LaserCuePBladeCreator>();
    creator->MeshFilter = Ref<MeshFilter>(filter);
    creator->BladeHeight = bladeLength;
    creator->BottomRadius = length * 0.0075f;
    creator->TopRadius = length * 0.0055f;
    creator->BladeTipPercent = 0.04f;
    creator->BladeTipRadiusPercent = 0.35f;
    creator->NumberOfSides = 16;
    GameObject* glowObject = Child(root, "BladeGlow", {});
    auto* glow = glowObject->AddComponent<LineRenderer>();
    glow->SetSharedMaterial(Glowing(Color{1, 1, 1, 0.6f}));
    glow->WidthMultiplier = length * 0.009f;
    auto* light = Child(root, "BladeLight", {0, 0, -23})->AddComponent<Light>();
    light->Type = LightType::Point;
    light->LightColor = Color{1.0f, 0.2f, 1.0f, 1};
    light->Range = length * 0.3f;

    auto* effect = model->AddComponent<LaserCuePEffect>();
    effect->Root = Ref<Transform>(root->GetTransform());
    effect->Hilt = Ref<Transform>(hilt->GetTransform());
    effect->Blade = Ref<Transform>(blade->GetTransform());
    effect->BladeStart = Ref<Transform>(start->GetTransform());
    effect->BladeEnd = Ref<Transform>(end->GetTransform());
    effect->BladeGlow = Ref<LineRenderer>(glow);
    effect->Light = Ref<Quendra::Light>(light);
    GameObject* sounds = Child(model, "BladeSounds", {0, 0, -bladeLength});
    // Five separate sources on one object, one per slot, so that one sound need not cut off
    // another.
    Ref<AudioSource>* slots[] = {&effect->AudioSource, &effect->AudioSourceLoop, &effect->AudioSourceSwing,
                                 &effect->AudioSourceHit, &effect->AudioSourceOn};
    for (Ref<AudioSource>* slot : slots) *slot = Ref<AudioSource>(sounds->AddComponent<AudioSource>());
    // Must follow the loop, which fills the slot this call goes through.
    effect->AudioSourceLoop->SetVolume(0.5f);
    effect->StartSound = GameSounds::Get("LaserCuePStart");
    effect->StopSound = GameSounds::Get("LaserCuePStop");
    effect->ConstantSound = GameSounds::Get("LaserCuePHum");
    effect->LaserCueP_Swing = {GameSounds::Get("LaserCuePSwing1"), GameSounds::Get("LaserCuePSwing2")};
    effect->LaserCueP_Hit = {GameSounds::Get("LaserCuePHit1"), GameSounds::Get("LaserCuePHit2")};
    cue.CueStickEffects.emplace_back(effect);
}

// Emits from the start, but its start colour has alpha 0. Speed, size, radius and pull are shares
// of the cue length, so they follow a change of the table's units.
void AddFire(GameObject* model, CueStickModel& cue, float length) {
    ParticleSystem* fire = Particles(model, "FireBreath", {0, 0, -length * 0.3f}, Color{1.0f, 0.42f, 0.08f, 0});
    fire->EmissionRate = 140;
    fire->StartLifetime = 0.55f;
    fire->StartSpeed = length * 0.05f;
    fire->StartSize = length * 0.04f;
    fire->ShapeRadius = length * 0.12f;
    fire->Spread = 0.25f;
    fire->Gravity = {0, length * 0.04f, 0};
    auto* effect = model->AddComponent<DragonCueEffect>();
    effect->FireBreath = Ref<ParticleSystem>(fire);
    cue.CueStickEffects.emplace_back(effect);
}

// The reverse of the fire: the colour has its alpha but the emission rate is 0, so the aura gives
// off no particles until something raises the rate.
void AddAura(GameObject* model, CueStickModel& cue, float length) {
    ParticleSystem* aura = Particles(model, "Aura", {0, 0, -length * 0.3f}, Color{0.35f, 0.75f, 1.0f, 0.9f});
    aura->EmissionRate = 0;
    aura->StartLifetime = 1.6f;
    aura->StartSpeed = length * 0.01f;
    aura->StartSize = length * 0.02f;
    aura->ShapeRadius = length * 0.15f;
    aura->Spread = 1.0f;
    auto* effect = model->AddComponent<CorvanCueEffect>();
    effect->Aura = Ref<ParticleSystem>(aura);
    cue.CueStickEffects.emplace_back(effect);
}

} // namespace

float CueModels::Length() { return 1.47f * PhysicsSettings::kUnitsPerMetre; }

void CueModels::BuildInto(GameObject& root, std::string_view imageName) {
    BuildInto(root, CueProfile::Of(CueStyles::For(imageName)));
}

// Adds to the root without looking for an earlier model, so a second call on the same root would
// add a second stick and CueStickModel.
void CueModels::BuildInto(GameObject& root, const CueProfile& profile) {
    const float length = Length();
    GameObject* model = &root;
    GameObject* stick = TableVisuals::BuildCue(length, profile);
    stick->GetTransform()->SetParent(model->GetTransform(), false);
    auto* cue = model->AddComponent<CueStickModel>();
    cue->GuiTexture = Picture(profile);
    // The energy blade brings its own effect and leaves here, so it gets neither the hit spark nor
    // fire or aura.
    if (profile.Special == CueSpecial::EnergyBlade) {
        AddEnergyBlade(model, stick, *cue, length);
        return;
    }
    auto* spark = model->AddComponent<CueStickEffect>();
    spark->OnHitEffectPrefab = HitSpark();
    cue->CueStickEffects.emplace_back(spark);
    if (profile.Special == CueSpecial::Fire) AddFire(model, *cue, length);
    if (profile.Special == CueSpecial::Aura) AddAura(model, *cue, length);
}

GameObject* CueModels::Build(std::string_view imageName) {
    GameObject* model = GameObject::Create(imageName.empty() ? "HouseCue" : std::string(imageName));
    BuildInto(*model, imageName);
    return model;
}

// Cached by exact spelling for the life of the program, so repeated calls hand out the same
// template.
std::shared_ptr<const ObjectTemplate> CueModels::Template(const std::string& imageName) {
    if (imageName.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>> cache;
    auto& slot = cache[imageName];
    // The name is captured by value because the template outlives the caller's string.
    if (!slot)
        slot = std::make_shared<const ObjectTemplate>(
            ObjectTemplate{imageName, [imageName](GameObject& root) { BuildInto(root, imageName); }});
    return slot;
}

// Makes a new template on each call. The first asset that loads decides: if its data cannot be
// read the result is null with the reader's error, and later assets are not tried.
std::shared_ptr<const ObjectTemplate> CueModels::FromBundle(const AssetBundle& bundle, std::string& error) {
    // The model data is the bundle's first text; its name, less the ".model" ending, names the model.
    for (const std::string& asset : bundle.AssetNames()) {
        const auto text = bundle.LoadAsset(asset);
        if (!text) continue;
        auto profile = CueProfile::Read(*text, error);
        if (!profile) return nullptr;
        constexpr std::string_view kEnding = ".model";
        std::string name = asset;
        // The strict > leaves an asset called just ".model" with its name instead of an empty one;
        // "oak.model" has 9 characters, loses 6 and becomes "oak".
        if (name.size() > kEnding.size() && name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0)
            name.resize(name.size() - kEnding.size());
        return std::make_shared<const ObjectTemplate>(
            ObjectTemplate{name, [profile = std::move(*profile)](GameObject& root) { BuildInto(root, profile); }});
    }
    error = "the bundle holds no model data";
    return nullptr;
}

std::shared_ptr<const ObjectTemplate> CueModels::BuiltIn(const std::string& name) {
    // Asked for by the lower-case asset name too: the catalogue's cues answer to either case.
    const auto lower = [](std::string text) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Passing on the catalogue's spelling gives both cases the same cache entry.
    for (const std::string_view known : CueStyles::Names())
        if (lower(std::string(known)) == lower(name)) return Template(std::string(known));
    // Unknown names go on as they came; an empty one yields null there.
    return Template(name);
}

// Has to run before the first cue model is asked for; calling it again just sets the same two
// static hooks.
void CueModels::Register() {
    WebApiConnection::CueStickModelOf = [](const std::string& imageName) { return BuiltIn(imageName); };
    KorvelAssetManager::ReadSceneObject = [](const AssetBundle& bundle, std::string& error) {
        return FromBundle(bundle, error);
    };
}

} // namespace Quendra
