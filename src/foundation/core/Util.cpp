/*
 * Resets the log switches and forwards text to the engine log; the cast needs LogLevel to share
 * the header's numbering.
 */
#include "foundation/core/Util.h"

#include "engine/core/Log.h"

namespace Util {

void Debug::ResetStatics() {
    bLog = false;
    bLogWarning = false;
    bLogError = false;
    bLogException = false;
}

void Debug::Write(int level, std::string_view text) {
    engine::EngineLog::Write(static_cast<engine::LogLevel>(level), text);
}

}  // namespace Util
