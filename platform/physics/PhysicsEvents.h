#pragma once

namespace platform {

class SceneObject;

// Handlers are interfaces of components on a collider's object or on its body's object. Each
// receives the other collider's object, after the step that found the contact.
class IContactBeginHandler {
public:
    virtual ~IContactBeginHandler() = default;
    virtual void OnContactBegin(SceneObject& other) = 0;
};
class IContactEndHandler {
public:
    virtual ~IContactEndHandler() = default;
    virtual void OnContactEnd(SceneObject& other) = 0;
};
class ITriggerEnterHandler {
public:
    virtual ~ITriggerEnterHandler() = default;
    virtual void OnTriggerEnter(SceneObject& other) = 0;
};

// Called at the start of every fixed physics step, before bodies take their rects' places.
class IFixedStepHandler {
public:
    virtual ~IFixedStepHandler() = default;
    virtual void OnFixedStep(float step) = 0;
};

}  // namespace platform
