/*
 * Fills a slider when a maximum is set and then moves it by at most one step per call, so a change
 * takes repeated calls to show fully.
 */
#include "minigames/soccer/pvp/HealthBar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

void HealthBar::SetMaxHealth(float maxHealth) {
    engine::Slider* s = slider.get();
    if (!s) return;
    s->setMaxValue(maxHealth);
    s->setValue(maxHealth);
}

void HealthBar::UpdateHealth(float target) {
    engine::Slider* s = slider.get();
    if (!s) return;
    float step = reduceSpeed * engine().time().deltaTime;
    float now = s->value();
    // At 2 units a second and a 0.1 s frame the step is 0.2, so 50 lands on a target of 49.9
    // instead of passing it.
    if (std::fabs(target - now) <= step)
        s->setValue(target);
    else
        s->setValue(now + (target > now ? step : -step));
}
