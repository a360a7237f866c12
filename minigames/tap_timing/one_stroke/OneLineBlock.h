#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Polyline;
class SceneObject;
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace OnelineGame {

class GameColorManager;

// One cell of the board: an open cell (empty or on the stroke) or a wall. The stroke runs from cell to
// cell through nextBlock, each link drawn by the cell's white line.
class OneLineBlock : public engine::Component {
public:
    engine::Ref<engine::SceneObject> startBlockDot;
    engine::Ref<engine::SceneObject> objBlockEnd;
    engine::Ref<engine::SceneObject> objLineEnd;
    engine::Ref<engine::SceneObject> objCircleEnd;
    engine::Ref<engine::TweenAnimation> ani;
    engine::Ref<engine::SpriteRenderer> wallRender;
    int id = 0;
    engine::Ref<engine::SceneObject> fillObj;
    engine::Ref<engine::Polyline> whiteLine;
    engine::Ref<engine::SpriteRenderer> cellDark;
    engine::Ref<engine::SpriteRenderer> blockSurface;
    engine::Ref<engine::SpriteRenderer> blockDark;
    engine::Ref<engine::SpriteRenderer> blockShadow;
    engine::Ref<engine::SpriteRenderer> startBlockDotSprite;
    engine::Ref<engine::SpriteRenderer> endBlockDotSprite;

    bool isWall() const { return _isWall; }
    void setIsWall(bool value);
    bool isFiled() const { return _isFilled; }
    void setIsFiled(bool value);
    OneLineBlock* nextBlock() const { return _nextBlock.get(); }
    void setNextBlock(OneLineBlock* value);

    void Reset();
    void SetBlockColor();
    void ChangeCellColor();
    void ChangeShadowColor();
    // The two cells share exactly their x or exactly their y position.
    bool IsConnect(const OneLineBlock* other) const;
    void PlayAniLineEnd();
    void PlayAniWin(float time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _isWall = false;
    engine::Ref<OneLineBlock> _nextBlock;
    bool _isFilled = false;
    engine::Ref<GameColorManager> subscribed_;
    engine::Event<>::Token token_ = 0;
};

}  // namespace OnelineGame
