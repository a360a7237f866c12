#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class PlatformServices;
}

namespace desktop {

// A full-screen advertisement as the player sees it on the desktop: while any ad SDK shows a full-screen
// ad, a placeholder covers the game with a countdown; once it has run out a close button ends the ad (a
// rewarded ad closed this way counts as watched). "Learn more" reports a click.
class AdPlaceholder {
public:
    // One SDK that can show a full-screen ad.
    struct Source {
        std::string network;
        std::function<bool()> showing;
        std::function<std::string()> describe;  // format and placement, for the label
        std::function<void(bool completed)> close;
        std::function<void()> click;
    };

    explicit AdPlaceholder(double closeSeconds = 5.0) : closeSeconds_(closeSeconds) {}

    // Makes the simulated ad SDKs of the platform wait for the player instead of closing their ads by
    // themselves, and watches them.
    void Attach(engine::PlatformServices& services);
    void AddSource(Source source) { sources_.push_back(std::move(source)); }

    // Follows the SDKs: starts the countdown when an ad appears, forgets it when the ad is gone.
    void Update(double realDt);
    bool active() const { return current_ >= 0; }
    double secondsLeft() const;
    bool closeable() const { return active() && secondsLeft() <= 0.0; }
    std::string title() const;
    std::string detail() const;

    // False while the countdown runs (nothing happens) or when no ad shows.
    bool Close();
    void Click();
    int adsShown() const { return shown_; }

private:
    double closeSeconds_;
    std::vector<Source> sources_;
    int current_ = -1;
    int closing_ = -1;
    double elapsed_ = 0.0;
    int shown_ = 0;
};

}  // namespace desktop
