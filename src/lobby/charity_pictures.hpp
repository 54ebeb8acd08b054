// The pictures that the lobby takes from the data server: two for the charity panel, and two logos.
#pragma once

#include <string>
#include <vector>

#include "feed/address.hpp"
#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
// Of the charity panel: the picture to show.
inline constexpr const char* Alternative = "Alternative";
inline constexpr int firstPicture = 1;
inline constexpr int secondPicture = 2;
}  // namespace anim

// It loads nothing by itself: each full lobby document tells it what there is.
class ChangeONGScreen : public Component {
public:
    static inline Ref<ChangeONGScreen> Instance;

    // Each does nothing unless its picture exists. The first also clears the panel for it.
    void AlternateONGSCreen();
    void AlternateONGSCreen_2();
    // A picture that fails switches its widget off.
    void DownloadAlternateImage() { download("img/propaganda.png", mainLogoIMG); }
    void DownloadAlternateImage_2() { download("img/propaganda_2.png", mainLogoIMG_2); }

    HostWords hosts;
    bool hasImage = false;
    std::string lastChange;
    bool hasImage2 = false;
    std::string lastChange2;
    Ref<Animator> ongFullAnimator;
    // They give way to the first picture.
    std::vector<Ref<Object>> ongObjects;
    Ref<Image> mainLogoIMG;
    Ref<Image> mainLogoIMG_2;
    Sprite transparentAlternation;
    Sprite loadingImageAlt;

private:
    void download(std::string_view path, const Ref<Image>& target);
};

// Loads a logo once, when its screen opens.
class LoadLogo : public Component {
public:
    void onStart() override;

    HostWords hosts;
    Ref<Image> logo;
    Sprite transparentLogo;
    Sprite loadingImage;

protected:
    explicit LoadLogo(std::string_view path) : path_(path) {}

private:
    std::string path_;
};

class LoadCharityLogo : public LoadLogo {
public:
    LoadCharityLogo() : LoadLogo("img/logo2.png") {}
};

// It also empties the picture cache on the key B.
class LoadLineLogo : public LoadLogo {
public:
    LoadLineLogo() : LoadLogo("img/logo1.png") {}
    void onFrame(double frameTime) override;
};

}  // namespace bingo
