#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/shell/TmbwkPtdSystem.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {

// The drag stage with the product system among the engine's systems, taps on objects by name,
// events sent as an object sends them, and a remote: buttons that send event ids when tapped.
class ToyStage : public DragStage {
public:
    // "Remote": a pretend object with a button for each id, in a row at the bottom of the canvas;
    // a tap on the button "Remote/ID" sends ID from "Remote".
    static std::string Remote(const std::vector<std::string>& ids);

protected:
    // A stage whose engine has the game's product system, and more templates or scenes.
    static StageContent WithProductSystem(StageContent stage = {});

    // `objects` as for Enter, with the product system among the systems.
    void EnterToys(const std::string& objects);
    // The screen point of a canvas position (the canvas centre is the screen point (400, 300)).
    static Vec2 Screen(Vec2 canvas) { return canvas + Vec2{400, 300}; }
    // Where the object is on the screen: the centre of its rectangle against the root. `name` is
    // an object's name, or a path below the main root ("Remote/hat").
    Vec2 ScreenOf(std::string_view name);
    // Down and up on the object's centre, a frame each.
    void Tap(std::string_view name);
    // Delivers an event as the object `from` sends it.
    void Send(std::string_view from, const std::string& senderId, const std::string& eventId);
    // The S key: the scene and every persister are written.
    void Save();
    // A value of the object's current saved record; empty when it has none.
    std::string Saved(std::string_view object, std::string_view key);
    tumblewick::posyvale::TmbwkPtdSystem& Product();
    // Whether a sound slot holds the clip (playing or about to).
    bool Sounding(std::string_view name);
};

}  // namespace quorvane::pretend::test
