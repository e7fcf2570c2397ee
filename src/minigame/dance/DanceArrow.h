#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "src/minigame/dance/ArrowDirection.h"

namespace tumblewick::posyvale {

class DanceController;

// One arrow of the dance track: idle and hidden in the controller's pool, or out on the track,
// scrolling left from just past the screen's right edge, worth less the longer it waits.
class DanceArrow : public platform::Component {
public:
    // A direction an arrow can show, and its picture.
    struct Model {
        ArrowDirection direction = ArrowDirection::Up;
        platform::SpritePtr sprite;

        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("direction", &T::direction).Field("sprite", &T::sprite);
        }
    };

    static constexpr int MaxScore = 100;
    static constexpr int MinScore = 10;
    static constexpr int ScoreLostPerSecond = 10;
    static constexpr int FullScoreSeconds = 2;

    // Keeps the controller and the arrow's image and place, and hides the arrow.
    void Init(DanceController& controller);
    // Onto the track in lane offsetY (1 is the top lane) with a random model, just off the
    // screen's right edge, its entry time taken for the score.
    void OnRelease(int offsetY);
    // Back to idle: hidden, no entry time.
    void OnRetain(bool isForced);
    // Left by delta anchored units.
    void Move(float delta);
    // 100 within 2 s of the entry, then 10 less for every whole second, never below 10.
    int CurrentScore() const;

    // All four corners of the image on the screen.
    bool IsFullyInScreen() const;
    // Past the track's left edge and no corner on the screen.
    bool IsOutOfScreen() const;
    ArrowDirection Direction() const { return _model.direction; }
    const Model& CurModel() const { return _model; }
    void SetCurModel(const Model& model);
    platform::Image* Img() const { return _img; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("models", &T::models).Check([](const T& c, platform::DataCheck& check) {
            CheckArrow(c, check);
        });
    }

    std::vector<Model> models;

private:
    static void CheckArrow(const DanceArrow& c, platform::DataCheck& check);
    // How many of the image's world corners fall on the screen.
    int CornersOnScreen() const;

    DanceController* _gc = nullptr;
    platform::Image* _img = nullptr;
    platform::Vec2 _initPos;  // the template's anchored place, lane 0
    Model _model;
    double _scoreDec = 0.0;  // real time of the entry; 0 while idle
    platform::Random _random;
};

}  // namespace tumblewick::posyvale
