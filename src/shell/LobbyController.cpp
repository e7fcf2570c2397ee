/*
 * Answers the bound ShowGallery action with one log line and changes nothing else.
 */
#include "src/shell/LobbyController.h"

#include "platform/services/Log.h"

namespace tumblewick::posyvale {

void LobbyController::ShowGallery() {
    platform::LogInfo("lobby: there is no album in this build yet");
}

POSY_REGISTER_TYPE(LobbyController)

}  // namespace tumblewick::posyvale
