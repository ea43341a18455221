/*
 * Runs a one-layer state machine over a shared controller and writes the current clip's values
 * into the object and its children. Reset builds the parameter values and one behaviour list per
 * state, in state order, then enters the start state. Each frame Advance moves the clock, fires
 * the clip events crossed, updates the behaviours, poses the object and then tries transitions,
 * which go through Exit and Enter. Behaviours and event receivers may call back in and change the
 * state, so mState is read again after such calls.
 */
#include "platform/ui/animator.h"

#include <cmath>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/i_animation_event_receiver.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {
namespace {
// Bounds both the transitions taken in one Advance and how deeply Enter may nest.
constexpr int kMaxTransitionsPerStep = 8;
}

// The result tells the animator whether a method was registered under the event's name, which
// decides if it warns about a missing receiver.
bool IAnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    const auto it = mMethods.find(event.functionName);
    if (it == mMethods.end()) return false;
    it->second(event);
    return true;
}

// Registering a name again replaces its method, and an empty function removes it.
void IAnimationEventReceiver::RegisterAnimationEvent(const std::string& functionName,
                                                     std::function<void(const AnimationEvent&)> method) {
    if (method) mMethods[functionName] = std::move(method);
    else mMethods.erase(functionName);
}

// Copies the setup only. The copy has no state, parameter values or behaviour instances until its
// own Reset makes them, so two animators never share a behaviour.
Animator::Animator(const Animator& o)
    : Behaviour(o), mController(o.mController), mSpeed(o.mSpeed), mLogWarnings(o.mLogWarnings) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    mController = std::move(controller);
    // Reset compares only the number of states, so without this clear a new controller with as
    // many states as the old one would keep the old behaviours.
    mBehaviours.clear();
    mState = -1;
    if (IsActiveAndEnabled()) Reset();
}

void Animator::OnEnable() { Reset(); }

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::Reset() {
    mValues.clear();
    mState = -1;
    mTime = 0.0f;
    if (!mController) return;
    for (const auto& p : mController->parameters) mValues[p.name] = {p.type, p.defaultValue};
    // Behaviour instances are kept when the object is enabled again, so their own fields survive
    // it, unlike the parameters and the state.
    if (mBehaviours.size() != mController->states.size()) {
        mBehaviours.clear();
        for (const auto& s : mController->states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            // A factory that returns null adds nothing to the list.
            for (const auto& make : s.behaviours)
                if (auto b = make()) list.push_back(std::move(b));
            mBehaviours.push_back(std::move(list));
        }
    }
    // An empty or unknown default name leaves the first state as the start.
    int start = 0;
    if (!mController->defaultState.empty()) {
        for (size_t i = 0; i < mController->states.size(); ++i)
            if (mController->states[i].name == mController->defaultState) start = static_cast<int>(i);
    }
    if (!mController->states.empty()) Enter(start, 0.0f);
}

Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

// A trigger also answers a Bool lookup, so SetBool and GetBool work on triggers, while SetTrigger
// on a bool parameter finds nothing. Other kinds must match exactly: SetFloat on an Int parameter
// changes nothing.
const Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) const {
    const auto it = mValues.find(name);
    const bool match = it != mValues.end() &&
                       (it->second.type == type ||
                        (type == AnimatorParameterType::Bool && it->second.type == AnimatorParameterType::Trigger));
    if (!match) {
        if (mLogWarnings) Debug::LogWarning("Animator on '" + Name() + "': no parameter '" + name + "' of that kind");
        return nullptr;
    }
    return &it->second;
}

bool Animator::HasParameter(const std::string& name) const { return mValues.count(name) > 0; }

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->value = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->value = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool)) v->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool);
    return v && v->value != 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    // Every kind is stored as a float, so an int beyond 16,777,216 may be rounded: 16,777,217
    // reads back as 16,777,216.
    if (Value* v = Find(name, AnimatorParameterType::Int)) v->value = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(v->value) : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    // A NaN or infinite value is dropped without a warning and the old value stays.
    if (Value* v = Find(name, AnimatorParameterType::Float); v && std::isfinite(value)) v->value = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Float);
    return v ? v->value : 0.0f;
}

bool Animator::HasState(const std::string& stateName) const { return mController && mController->FindState(stateName); }

// This is the clip's own length with no speed applied, unlike the length in the state info.
float Animator::GetClipLength(const std::string& clipName) const {
    if (!mController) return 0.0f;
    for (const auto& s : mController->states)
        if (s.clip && s.clip->name == clipName) return s.clip->length;
    return 0.0f;
}

// Divides by both speeds: a 3-second clip at state speed 2 and animator speed 0.75 lasts 2
// seconds. A negative speed counts by its size, and speed 0 gives the plain length instead of
// dividing by zero.
float Animator::StateLength(int state) const {
    const auto& s = mController->states[static_cast<size_t>(state)];
    const float seconds = s.clip ? s.clip->length : s.emptyLength;
    const float speed = std::fabs(s.speed * mSpeed);
    return speed > 0.0f ? seconds / speed : seconds;
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    AnimatorStateInfo info;
    if (!mController || state < 0) return info;
    const auto& s = mController->states[static_cast<size_t>(state)];
    info.name = s.name;
    info.length = StateLength(state);
    info.loop = s.clip && s.clip->loop;
    const float clipSeconds = s.clip ? s.clip->length : s.emptyLength;
    // mTime already has the speeds applied, so it is divided by the unscaled length. It is not
    // wrapped: a looping 2-second clip at mTime 5 gives 2.5. A state of no length counts as
    // finished.
    info.normalizedTime = clipSeconds > 0.0f ? mTime / clipSeconds : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return InfoOf(mState); }

// Playing the current state restarts it, with exit and enter notifications. A normalized time of
// 0.5 in a 4-second clip starts at 2 seconds.
void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!mController) return;
    for (size_t i = 0; i < mController->states.size(); ++i) {
        if (mController->states[i].name != stateName) continue;
        Exit();
        Enter(static_cast<int>(i), std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
        return;
    }
    if (mLogWarnings) Debug::LogWarning("Animator on '" + Name() + "': no state '" + stateName + "'");
}

// Leaves mState unchanged, so behaviours hear the exit while the old state is still current; the
// Enter that follows replaces it.
void Animator::Exit() {
    if (mState < 0) return;
    const int old = mState;
    const AnimatorStateInfo info = InfoOf(old);
    for (const auto& b : mBehaviours[static_cast<size_t>(old)]) b->OnStateExit(*this, info, 0);
}

void Animator::Enter(int state, float normalizedTime) {
    // A behaviour may call Play from OnStateEnter and so arrive here again. Two states that play
    // each other would recurse without end; with eight calls already nested, the ninth is refused.
    if (mEnterDepth >= kMaxTransitionsPerStep) {
        Debug::LogWarning("Animator on '" + Name() + "': state changes nest too deep; stopped");
        return;
    }
    ++mEnterDepth;
    mState = state;
    const auto& s = mController->states[static_cast<size_t>(state)];
    const float clipSeconds = s.clip ? s.clip->length : s.emptyLength;
    mTime = normalizedTime * clipSeconds;
    // Posing comes first, so events and behaviours see the object as the new state starts it.
    Sample();
    // Advance fires only events after its starting time, so without this inclusive call an event
    // at 0 would be missed on entry.
    if (mTime == 0.0f) FireEvents(0.0f, 0.0f, true); // events at the very start of the clip
    const AnimatorStateInfo info = InfoOf(state);
    // Behaviours may change state themselves; notify only those of the state entered here.
    for (const auto& b : mBehaviours[static_cast<size_t>(state)]) {
        b->OnStateEnter(*this, info, 0);
        if (mState != state) break;
    }
    --mEnterDepth;
}

// An empty list holds, and a condition on an unknown parameter fails. If and IfNot test for
// non-zero, which fits bools and triggers alike.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const auto it = mValues.find(c.parameter);
        if (it == mValues.end()) return false;
        const float v = it->second.value;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            if (v == 0.0f) return false;
            break;
        case AnimatorConditionMode::IfNot:
            if (v != 0.0f) return false;
            break;
        case AnimatorConditionMode::Greater:
            // The negated form makes a NaN fail the condition, here and in Less.
            if (!(v > c.threshold)) return false;
            break;
        case AnimatorConditionMode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case AnimatorConditionMode::Equals:
            if (v != c.threshold) return false;
            break;
        case AnimatorConditionMode::NotEqual:
            if (v == c.threshold) return false;
            break;
        }
    }
    return true;
}

bool Animator::TryTransition(float) {
    const std::string& current = mController->states[static_cast<size_t>(mState)].name;
    // Read afresh because an earlier transition in the same step may have entered another state,
    // whose time starts from 0.
    const float normalized = InfoOf(mState).normalizedTime;
    for (const auto& t : mController->transitions) {
        const bool anyState = t.from.empty();
        if (!anyState && t.from != current) continue;
        // Without this, an any-state transition on a bool that stays true would restart its target
        // again and again.
        if (anyState && t.to == current && !t.canTransitionToSelf) continue;
        // With neither conditions nor an exit time nothing says when to fire, so the transition is
        // ignored instead of firing at once.
        if (t.conditions.empty() && !t.hasExitTime) continue;
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        int target = -1;
        for (size_t i = 0; i < mController->states.size(); ++i)
            if (mController->states[i].name == t.to) target = static_cast<int>(i);
        // Tested before the triggers are consumed, so a transition to an unknown state leaves them
        // set for a later one in the list.
        if (target < 0) continue;
        // The triggers a transition used are consumed by it.
        for (const auto& c : t.conditions) {
            auto it = mValues.find(c.parameter);
            if (it != mValues.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
        }
        // The triggers are cleared before these calls, so one that a behaviour sets again during
        // them is kept for the next check.
        Exit();
        Enter(target, 0.0f);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!mController || mState < 0 || !IsActiveAndEnabled()) return;
    // A bad step becomes zero instead of ending the call, so behaviours still update and
    // transitions are still tried.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const auto& s = mController->states[static_cast<size_t>(mState)];
    const float from = mTime;
    mTime += dt * s.speed * mSpeed;
    FireEvents(from, mTime, false);
    // Taken after the events, since a receiver may have played another state; the updates then go
    // to that state's behaviours.
    const AnimatorStateInfo info = InfoOf(mState);
    const int state = mState;
    for (const auto& b : mBehaviours[static_cast<size_t>(state)]) b->OnStateUpdate(*this, info, 0);
    // The pose at this time first, so a clip that ends here leaves its last values before a transition.
    Sample();
    // Transitions may chain within one frame, from A to B to C when both hold. The active check
    // ends the chain once a behaviour disables the animator.
    for (int i = 0;
         i < kMaxTransitionsPerStep && mState >= 0 && IsActiveAndEnabled() && TryTransition(info.normalizedTime); ++i) {
    }
}

// The start is normally excluded and the end included, so steps that share a boundary fire an
// event once: with 0 to 0.5 and then 0.5 to 1, an event at 0.5 fires in the first.
void Animator::FireEvents(float fromSeconds, float toSeconds, bool inclusiveStart) {
    const auto& s = mController->states[static_cast<size_t>(mState)];
    if (!s.clip || s.clip->events.empty()) return;
    const AnimationClip& clip = *s.clip;
    const float length = clip.length;
    auto dispatch = [&](const AnimationEvent& e) {
        bool handled = false;
        for (IAnimationEventReceiver* r : GetGameObject()->GetComponents<IAnimationEventReceiver>()) {
            // Inactive or disabled components do not hear events; a receiver that is not a
            // Behaviour has no such state and is called regardless.
            const auto* b = dynamic_cast<const Behaviour*>(r);
            if (b && !b->IsActiveAndEnabled()) continue;
            // The call stands left of the || so that later receivers are still called after one
            // has handled the event.
            handled = r->ReceiveAnimationEvent(e) || handled;
        }
        if (!handled && mLogWarnings)
            Debug::LogWarning("Animator on '" + Name() + "': no receiver for clip event '" + e.functionName + "'");
    };
    auto fireRange = [&](float a, float b, bool inclusive) {
        for (const auto& e : clip.events)
            if ((inclusive ? e.time >= a : e.time > a) && e.time <= b) dispatch(e);
    };
    if (!clip.loop || length <= 0.0f) {
        // Past its end a clip that does not loop has nothing left to fire. A step from 0.9 to 1.2
        // over a 1-second clip is cut at 1, so an event at 1 still fires.
        if (fromSeconds > length && !inclusiveStart) return;
        fireRange(fromSeconds, std::fmin(toSeconds, length), inclusiveStart);
        return;
    }
    // Looping: walk each cycle crossed (bounded, so a huge step cannot spin).
    float a = std::fmod(fromSeconds, length);
    // With length 1, a step from 0.8 to 2.3 leaves 1.5 to walk: 0.8 to 1, then 0 to 1, then 0 to
    // 0.3. A backward step is negative and fires nothing.
    float remaining = toSeconds - fromSeconds;
    bool inclusive = inclusiveStart;
    for (int cycle = 0; cycle < 16 && remaining >= 0.0f; ++cycle) {
        const float b = std::fmin(length, a + remaining);
        fireRange(a, b, inclusive);
        remaining -= (b - a);
        if (remaining <= 0.0f) break;
        a = 0.0f;
        // Later cycles include their start, so an event at 0 fires when a step runs past the end.
        inclusive = true;
    }
}

void Animator::Sample() {
    const auto& s = mController->states[static_cast<size_t>(mState)];
    if (!s.clip) return;
    const AnimationClip& clip = *s.clip;
    // A looping clip wraps, so time 5 in a 2-second clip samples 1; other clips hold their last
    // values.
    const float t = clip.loop && clip.length > 0.0f ? std::fmod(mTime, clip.length) : std::fmin(mTime, clip.length);
    Transform* self = GetTransform();
    for (const auto& track : clip.tracks) {
        Transform* target = track.path.empty() ? self : self->Find(track.path);
        // The path is looked up at each sample, and a track whose child is absent is skipped
        // without a warning.
        if (!target) continue;
        const float v = track.Evaluate(t);
        switch (track.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            Vector3 p = target->LocalPosition();
            // The axis index is the distance from PositionX, so PositionY gives 1. This needs the
            // X, Y and Z enumerators to stay adjacent and in order, as do the scale and colour
            // cases.
            p[static_cast<int>(track.property) - static_cast<int>(AnimatedProperty::PositionX)] = v;
            target->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            // A target with a plain Transform has no anchored position, so the track does nothing
            // there.
            if (auto* rt = dynamic_cast<RectTransform*>(target)) {
                Vector2 p = rt->AnchoredPosition();
                (track.property == AnimatedProperty::AnchoredPositionX ? p.x : p.y) = v;
                rt->SetAnchoredPosition(p);
            }
            break;
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vector3 sc = target->LocalScale();
            sc[static_cast<int>(track.property) - static_cast<int>(AnimatedProperty::ScaleX)] = v;
            target->SetLocalScale(sc);
            break;
        }
        case AnimatedProperty::RotationZ: {
            Vector3 e = target->LocalEulerAngles();
            target->SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (Graphic* g = target->GetGameObject()->GetComponent<Graphic>()) {
                Color c = g->GetColor();
                // The order here must match the enumerators: ColorB is 2 past ColorR and picks the
                // third entry.
                float* channel[] = {&c.r, &c.g, &c.b, &c.a};
                *channel[static_cast<int>(track.property) - static_cast<int>(AnimatedProperty::ColorR)] = v;
                g->SetColor(c);
            }
            break;
        case AnimatedProperty::Alpha:
            if (CanvasGroup* g = target->GetGameObject()->GetComponent<CanvasGroup>()) g->SetAlpha(v);
            break;
        case AnimatedProperty::Active:
            // The animator's own object is left alone: switching it off would stop the updates,
            // and switching it on again would restart the state machine.
            if (target != self) target->GetGameObject()->SetActive(v >= 0.5f);
            break;
        }
    }
}

} // namespace Quendra::UI
