#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"

namespace Minigame::ValdekJO::BrainrotShooting {

namespace {

constexpr float kPi = 3.14159265358979f;

float Repeat(float s, float m) {
    return std::clamp(s - std::floor(s / m) * m, 0.0f, m);
}
float PingPong(float s, float l) {
    return l - std::abs(Repeat(s, 2.0f * l) - l);
}

// The shooting counter, which speeds the straight patterns up.
int ShootingLevel(engine::Engine& e) {
    return e.prefs().GetInt("BrainrotShootingLvl", 1);
}

class Strategy : public IMovingStrategy {
public:
    explicit Strategy(engine::Transform* t) : t_(t) {}

protected:
    engine::Vector3 Pos() const { return t_->localPosition(); }
    void Put(engine::Vector3 p) { t_->setLocalPosition(p); }
    float Dt() const { return t_->gameObject()->engine().time().deltaTime; }
    float Now() const { return static_cast<float>(t_->gameObject()->engine().time().time); }
    engine::Transform* t_;
};

class Straight : public Strategy {
public:
    Straight(engine::Transform* t, bool vertical) : Strategy(t), vertical_(vertical) {}
    void ResetPosition() override {
        Put(vertical_ ? engine::Vector3{0, -1, 0} : engine::Vector3{-1, 0, 0});
        int level = ShootingLevel(t_->gameObject()->engine());
        speed_ = 2.0f * (1.0f + static_cast<float>(level - 1) / 8.0f);
        direction_ = 1.0f;
    }
    void Moving() override {
        engine::Vector3 p = Pos();
        float& axis = vertical_ ? p.y : p.x;
        axis += speed_ * direction_ * Dt();
        if (axis >= 1.0f) direction_ = -1.0f;
        if (axis <= -1.0f) direction_ = 1.0f;
        Put(p);
    }

private:
    bool vertical_;
    float speed_ = 2.0f;
    float direction_ = 1.0f;
};

class Cross : public Strategy {
public:
    using Strategy::Strategy;
    void ResetPosition() override {
        bool cd = t_->gameObject()->engine().random().Range(0, 2) == 1;
        start_ = cd ? engine::Vector3{-1, 1, 0} : engine::Vector3{-1, -1, 0};
        end_ = cd ? engine::Vector3{1, -1, 0} : engine::Vector3{1, 1, 0};
        Put(start_);
        target_ = end_;
    }
    void Moving() override {
        engine::Vector3 p = Pos();
        engine::Vector3 d = target_ - p;
        float dist = d.magnitude();
        float step = speed_ * Dt();
        Put(dist <= step ? target_ : p + d * (step / dist));
        if ((target_ - Pos()).magnitude() < 0.01f)
            target_ = (target_ - end_).sqrMagnitude() < 1e-10f ? start_ : end_;
    }

private:
    float speed_ = 2.0f;
    engine::Vector3 start_, end_, target_;
};

class Sine : public Strategy {
public:
    using Strategy::Strategy;
    void ResetPosition() override {
        startTime_ = Now();
        Put({-1, 0, 0});
    }
    void Moving() override {
        float s = (Now() - startTime_) * speed_;
        float x = PingPong(s, range_) - range_ / 2.0f;
        Put({x, amplitude_ * std::sin(frequency_ * kPi * x), 0});
    }

private:
    float amplitude_ = 1.0f, frequency_ = 1.0f, speed_ = 1.0f, range_ = 2.0f, startTime_ = 0.0f;
};

class Spin : public Strategy {
public:
    using Strategy::Strategy;
    void ResetPosition() override {
        startLocalPos_ = blendStartPos_ = Pos();
        startTime_ = Now();
        blendTimer_ = 0.0f;
        isBlending_ = true;
    }
    void Moving() override {
        float s = (Now() - startTime_) * speed_;
        float a = 2.0f * PingPong(s, 1.0f) - 1.0f;
        float radius = maxRadius_ * std::abs(a);
        float angle = frequency_ * a * 2.0f * kPi;
        engine::Vector3 p = startLocalPos_ + engine::Vector3{std::cos(angle), std::sin(angle), 0} * radius;
        if (isBlending_) {
            blendTimer_ += Dt();
            float k = std::clamp(blendTimer_ / blendDuration_, 0.0f, 1.0f);
            Put(blendStartPos_ + (p - blendStartPos_) * k);
            if (k >= 1.0f) isBlending_ = false;
        } else {
            Put(p);
        }
    }

private:
    float maxRadius_ = 2.0f, speed_ = 1.0f, frequency_ = 1.0f, startTime_ = 0.0f;
    engine::Vector3 startLocalPos_, blendStartPos_;
    bool isBlending_ = false;
    float blendDuration_ = 0.3f, blendTimer_ = 0.0f;
};

}  // namespace

void BrainrotMoving::Awake() {
    engine::Transform* t = transform();
    movingStrategies.clear();
    movingStrategies.push_back(std::make_unique<Straight>(t, false));
    movingStrategies.push_back(std::make_unique<Straight>(t, true));
    movingStrategies.push_back(std::make_unique<Cross>(t));
    movingStrategies.push_back(std::make_unique<Sine>(t));
    movingStrategies.push_back(std::make_unique<Spin>(t));
}

std::vector<int> BrainrotMoving::GetWeightsForLevel(int level) {
    if (level <= 2) return {4, 4, 3, 3, 0};
    float f = std::clamp(static_cast<float>(level - 3) / 10.0f, 0.0f, 1.0f);
    return {4, 4, 3, 3, static_cast<int>(std::nearbyint(5.0f * f))};
}

void BrainrotMoving::SetStrategiesForLevel(int level, int amount) {
    if (level == 1) selectedStrategyInLevel = {0, 1, 2};
    std::vector<int> weights = GetWeightsForLevel(level);
    std::vector<int> bag;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i)
        for (int k = 0; k < weights[static_cast<size_t>(i)]; ++k) bag.push_back(i);
    if (bag.empty()) return;
    int weighted =
        static_cast<int>(std::count_if(weights.begin(), weights.end(), [](int w) { return w > 0; }));
    // As many distinct patterns as the bag holds (never waiting for one of weight 0); the targets beyond
    // them are drawn by weight with repeats.
    int distinct = std::min({amount, static_cast<int>(movingStrategies.size()), weighted});
    std::set<int> seen;
    engine::Random& random = engine().random();
    while (static_cast<int>(seen.size()) < distinct) {
        int pick = bag[static_cast<size_t>(random.Range(0, static_cast<int>(bag.size())))];
        if (seen.insert(pick).second) selectedStrategyInLevel.push_back(pick);
    }
    int needed = amount - static_cast<int>(selectedStrategyInLevel.size());
    for (int i = 0; i < needed; ++i)
        selectedStrategyInLevel.push_back(
            bag[static_cast<size_t>(random.Range(0, static_cast<int>(bag.size())))]);
}

void BrainrotMoving::SetStrategy() {
    if (currentStrategyIndex >= static_cast<int>(selectedStrategyInLevel.size())) return;
    movingStrategy = selectedStrategyInLevel[static_cast<size_t>(currentStrategyIndex)];
    if (movingStrategy >= 0 && movingStrategy < static_cast<int>(movingStrategies.size()))
        movingStrategies[static_cast<size_t>(movingStrategy)]->ResetPosition();
    ++currentStrategyIndex;
}

void BrainrotMoving::UpdateInPlay() {
    if (movingStrategy >= 0 && movingStrategy < static_cast<int>(movingStrategies.size()))
        movingStrategies[static_cast<size_t>(movingStrategy)]->Moving();
}

void BrainrotMoving::RemoveStrategy() {
    selectedStrategyInLevel.clear();
    currentStrategyIndex = 0;
    movingStrategy = -1;
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
