#pragma once

#include "rendering/Texture.h"
#include "scene/Node.h"

namespace engine {

/// Throws out copies of one small picture, as a property list describes (see art/kit/particles.py).
/// Particles stay where they were born when the emitter moves on, so a moving one leaves a trail.
class ParticleSystem final : public Node {
  public:
    static ParticleSystem* create(const std::string& file);
    explicit ParticleSystem(const std::string& file);

    /// The system leaves its parent once it has stopped and its last particle has gone.
    void removeWhenFinished() { removeWhenFinished_ = true; }

    void update(float seconds) override;

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    /// A value that differs from particle to particle, by up to `variance` either way.
    struct Range {
        float middle = 0;
        float variance = 0;
    };
    struct Recipe {
        RefPtr<Texture> texture;
        std::vector<Color> colors;
        float rate = 0;     // Particles a second.
        float duration = 0; // Negative: without end.
        Range life, speed, angle, size, spin, x, y;
        float endScale = 1;
        Vec2 gravity;
    };
    struct Particle {
        Vec2 birthplace; // In the window.
        Vec2 offset;
        Vec2 velocity;
        Color color;
        float size = 0;
        float spin = 0;
        float life = 0;
        float age = 0;
    };

    static Recipe read(const std::string& file);
    float pick(Range range);
    void emit();

    Recipe recipe_;
    std::vector<Particle> particles_;
    std::uint32_t noise_ = 1; // Its own dice: decoration must not disturb the game's random numbers.
    float age_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

} // namespace engine
