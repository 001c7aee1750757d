#pragma once

#include "scene/Sprite.h"
#include "widgets/MenuItem.h"

/// The badge of the maker's portal: nine letters that pulse in a wave, over a button that opens the portal page.
class PXzenqoSprite final : public engine::Node {
  public:
    static PXzenqoSprite* create();
    /// The letters alone, without the button and its pop-in.
    static PXzenqoSprite* create(float offsetAlpha, float radius, float animStartDelay);

    /// The button's size, which the badge is laid out by.
    engine::Size getContentSize() const { return startButton ? startButton->size() : engine::Size{}; }

    /// Of the arc that the letters stand on; 0 puts them in a row.
    float getRadius() const { return radius; }
    void setRadius(float value) { radius = value; }
    float getOffsetAlpha() const { return offsetAlpha; }
    void setOffsetAlpha(float value) { offsetAlpha = value; }
    /// Seconds before the first letter's first pulse.
    float getAnimStartDelay() const { return animStartDelay; }
    void setAnimStartDelay(float seconds) { animStartDelay = seconds; }

  private:
    void initSprite();
    void initMenu();
    float wordWidth() const;
    void layOutInRow();
    void layOutOnArc();
    void openzenqoClick(engine::Ref* sender);

    std::vector<engine::Sprite*> letters;
    float radius = 0;
    float offsetAlpha = 0;
    float animStartDelay = 0;
    engine::MenuItem* startButton = nullptr;
};
