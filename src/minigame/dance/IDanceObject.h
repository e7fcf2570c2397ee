#pragma once

namespace tumblewick::posyvale {

class DanceController;

// A part of the dance scene that the controller wires up when the scene starts.
class IDanceObject {
public:
    virtual ~IDanceObject() = default;
    virtual void InitDanceObject(DanceController& controller) = 0;
};

}  // namespace tumblewick::posyvale
