#pragma once

#include <optional>

#include "src/pretend/save/PtdPersister.h"
#include "src/pretend/save/PtdPersisterData.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {

// The drag stage with taps, holds, saving and the saved data read back.
class TapStage : public DragStage {
protected:
    // The screen point of a canvas position (the canvas centre is the screen point (400, 300)).
    static Vec2 Screen(Vec2 canvas) { return canvas + Vec2{400, 300}; }

    // Down and up on the same point, a frame each.
    void Tap(Vec2 at) { TapAt(at); }
    // Delivers an event as the object `from` sends it; the listener does not note its own events.
    void Send(std::string_view from, const BaseSenderEv& ev);
    // The S key, as a child's grown-up presses it: the scene and every persister are written.
    void Save();
    // "ptddata.txt" as it is on disk; none when it cannot be read.
    std::optional<PtdPersisterData> Saved();
    // The engine's live persister, with the temporary record of this run.
    PtdPersister& Persister();
    // A saved value of an object of the scene's record in "ptddata.txt"; none when it is not there.
    std::optional<std::string> SavedValue(std::string_view object, std::string_view key);
};

}  // namespace quorvane::pretend::test
