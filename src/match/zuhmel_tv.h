#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Renderer;
class Texture;
class V2MatchView;

// The room's TV screens: each shows a picture from the content host ("images/tessamTv<name>.jpg"),
// switched on when its download answers; a failed download shows the screen dark. Main thread.
class ZuhmelTv : public KorvelBehaviour {
public:
    static constexpr int MaxScreens = 4;
    Ref<V2MatchView> KorvelGameManager;
    // Scene values: the screens' renderers and one picture name per screen (at most four).
    std::vector<Ref<Renderer>> TvTextures;
    std::vector<std::string> TvImagesName;
    // Pictures that came with the room, by screen: a screen with one shows it without a download.
    std::vector<std::shared_ptr<Texture>> TvPictures;
    // The tint of a screen that has no picture.
    Color OffColor = Color::FromBytes(18, 22, 30);

    void DownloadTessamTvTexture();
    void OnTessamTextureOnTv1(const std::shared_ptr<Texture>& texture) { ShowOnScreen(1, texture); }
    void OnTessamTextureOnTv2(const std::shared_ptr<Texture>& texture) { ShowOnScreen(2, texture); }
    void OnTessamTextureOnTv3(const std::shared_ptr<Texture>& texture) { ShowOnScreen(3, texture); }
    void OnTessamTextureOnTv4(const std::shared_ptr<Texture>& texture) { ShowOnScreen(4, texture); }

protected:
    void Start() override;

private:
    void ShowOnScreen(int screen, const std::shared_ptr<Texture>& texture);
    std::vector<std::function<void(const std::shared_ptr<Texture>&)>> mCallBacks;
};

} // namespace Quendra
