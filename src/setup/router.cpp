/*
 * Decides at start where a television goes. It needs a server word, a venue and a display pair
 * that maps to a screen; if one is missing, it enables the fade animator and stays.
 */
#include "setup/router.hpp"

#include "feed/screen_numbers.hpp"
#include "setup/wizard_state.hpp"
#include "stage/stage.hpp"

namespace bingo {

// High quality with the cloud interface gives the lobby, with the classic one the video screen;
// low quality gives their light counterparts.
std::optional<int> screenForDisplay(int interface, int quality) {
    if (quality != Quality_High && quality != Quality_Low) return std::nullopt;
    if (interface == Interface_Cloud) return quality == Quality_High ? Scene_Lobby : Scene_LobbyLight;
    if (interface == Interface_Classic) return quality == Quality_High ? Scene_Video : Scene_VideoLight;
    return std::nullopt;
}

void DetectPrefs::onStart() {
    enabled = false;
    Settings& settings = stage().settings();
    if (DEFINIR_TV_TRUE && !settings.has("VEXTA")) settings.set("VEXTA", 1);

    const bool configured = settings.has("SVCODE") && settings.has("SVBD");
    const std::optional<int> screen = screenForDisplay(settings.integer("GRAPH"), settings.integer("VER"));
    // Settings that lead nowhere count as none: otherwise the device would be dead at every start.
    if (!configured || !screen) {
        Fade_Screen->enabled = true;
        return;
    }
    // The wizard may be absent, hence the test. No question listens at the idle step, so keys
    // can't advance the wizard during the change of screen.
    if (ConfigController::Instance) ConfigController::Instance->Config_Step = ConfigStep::idle;
    stage().openScreen(*screen);
}

}  // namespace bingo
