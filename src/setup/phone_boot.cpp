/*
 * Stores a default for each missing setting, leaves existing ones as they are, and opens the lobby
 * once the four required settings are present. The frame handler makes the same check after a
 * countdown.
 */
#include "setup/phone_boot.hpp"

#include "feed/screen_numbers.hpp"
#include "stage/stage.hpp"

namespace bingo {

void CelVerEvents::onStart() {
    Settings& settings = stage().settings();
    if (DEFINIR_CEL_TRUE && !settings.has("VEXTA")) settings.set("VEXTA", 0);
    if (!settings.has("CID")) {
        // The id is stored without dashes: "a1b2-c3d4" becomes "a1b2c3d4".
        std::string id = stage().services().device.uniqueId();
        std::erase(id, '-');
        settings.set("CID", id);
    }
    // Read back after the default is stored, so that cid is filled on a first start too.
    cid = settings.text("CID");
    if (!settings.has("SVCODE")) settings.set("SVCODE", serverCode);
    if (!settings.has("SVBD")) settings.set("SVBD", venueId);
    if (!settings.has("FLAG")) settings.set("FLAG", flag);
    if (ready()) stage().openScreen(Scene_Lobby);
}

void CelVerEvents::onFrame(double frameTime) {
    if (goToLobbyAfterTime > 0) goToLobbyAfterTime -= frameTime;
    if (goToLobbyAfterTime > 0 || !ready()) return;
    stage().openScreen(Scene_Lobby);
    stage().log("Ready. Go to Lobby 2");
}

bool CelVerEvents::ready() const {
    const Settings& settings = stage().settings();
    return settings.has("CID") && settings.has("SVCODE") && settings.has("SVBD") && settings.has("FLAG");
}

}  // namespace bingo
