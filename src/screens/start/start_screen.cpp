#include "screens/start/start_screen.hpp"

#include "screens/kit/backdrops.hpp"
#include "screens/start/form.hpp"
#include "screens/start/wizard.hpp"
#include "setup/phone_boot.hpp"
#include "setup/router.hpp"

namespace bingo {
namespace {

void addPhoneBoot(Object& root, const Config::Phone& defaults) {
    auto& boot = root.add<CelVerEvents>();
    boot.DEFINIR_CEL_TRUE = true;
    boot.serverCode = defaults.serverWord;
    boot.venueId = defaults.venueId;
    boot.flag = defaults.country;
}

// The screen stays black unless the router finds that there is something to ask.
void addRouter(Object& root) {
    Object& cover = addImage(root, wholeScreen, Plate{.fill = black}).object();
    cover.drawOrder = 1;
    auto& fade = root.add<Animator>();
    fade.state("fading").tween(cover, Fade{1, 0}, 0s, 0.5s).hide(cover, 0.5s);
    fade.enabled = false;

    auto& router = root.add<DetectPrefs>();
    router.DEFINIR_TV_TRUE = true;
    router.Fade_Screen = fade;
}

}  // namespace

void buildStartScreen(const Screen& screen) {
    if (screen.config.start == Config::Start::phone) return addPhoneBoot(screen.root, screen.config.phone);
    // The router goes first, so that the form's wipe or its choice of lobby overrules it.
    addRouter(screen.root);
    kit::addBackdrop(screen.root, kit::Backdrop::deepBlue);
    if (screen.config.start == Config::Start::form) {
        start::addForm(screen.root);
    } else {
        start::addWizard(screen.root);
    }
}

}  // namespace bingo
