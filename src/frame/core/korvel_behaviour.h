#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Renderer;
class Rigidbody;
class Rigidbody2D;
class Collider;
class Collider2D;
class Camera;
class MeshFilter;
class AudioSource;
namespace UI {
class RectTransform;
class CanvasGroup;
} // namespace UI

// Base of the game's components: cheap access to the parts on the component's own object. Each part is
// looked up on first read and kept; a kept part that was destroyed, or a lookup that found nothing, is
// looked up again on the next read. After the first read a property costs one validity test.
// The accessors are templates only so that this header needs no module's full types: call them plainly
// (`audio()`, `rigidbody()`), in code that includes the part's header. Main thread.
class KorvelBehaviour : public Behaviour {
public:
    GameObject* gameObject() {
        return Cached(mGameObject, [this] { return GetGameObject(); });
    }
    Transform* transform() {
        return Cached(mTransform, [this] { return GetTransform(); });
    }
    template <class T = Renderer>
    T* renderer() {
        return Part(mRenderer);
    }
    template <class T = Rigidbody>
    T* rigidbody() {
        return Part(mRigidbody);
    }
    template <class T = Rigidbody2D>
    T* rigidbody2D() {
        return Part(mRigidbody2D);
    }
    template <class T = Collider>
    T* collider() {
        return Part(mCollider);
    }
    template <class T = Collider2D>
    T* collider2D() {
        return Part(mCollider2D);
    }
    template <class T = Camera>
    T* camera() {
        return Part(mCamera);
    }
    template <class T = MeshFilter>
    T* meshFilter() {
        return Part(mMeshFilter);
    }
    template <class T = UI::RectTransform>
    T* rectTransform() {
        return Part(mRectTransform);
    }
    template <class T = AudioSource>
    T* audio() {
        return Part(mAudio);
    }
    template <class T = UI::CanvasGroup>
    T* canvasGroup() {
        return Part(mCanvasGroup);
    }

protected:
    KorvelBehaviour() = default;
    // A copy looks its parts up again on its own object.
    KorvelBehaviour(const KorvelBehaviour& other) : Behaviour(other) {}

private:
    template <class T, class Find>
    static T* Cached(Ref<T>& slot, Find find) {
        if (T* kept = slot.Get()) return kept;
        T* found = find();
        slot = Ref<T>(found);
        return found;
    }
    template <class T>
    T* Part(Ref<T>& slot) {
        return Cached(slot, [this] { return GetComponent<T>(); });
    }

    // One slot per property.
    Ref<GameObject> mGameObject;
    Ref<Transform> mTransform;
    Ref<Renderer> mRenderer;
    Ref<Rigidbody> mRigidbody;
    Ref<Rigidbody2D> mRigidbody2D;
    Ref<Collider> mCollider;
    Ref<Collider2D> mCollider2D;
    Ref<Camera> mCamera;
    Ref<MeshFilter> mMeshFilter;
    Ref<UI::RectTransform> mRectTransform;
    Ref<AudioSource> mAudio;
    Ref<UI::CanvasGroup> mCanvasGroup;
};

} // namespace Quendra
