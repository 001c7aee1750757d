/*
 * Emits, moves and draws short-lived pictures following a recipe read from a property list. Each
 * update gives birth to the particles due for the time passed, moves them all and drops the
 * expired ones. Drawing derives size, turn and opacity from a particle's age, so it changes no
 * state.
 */
#include "scene/ParticleSystem.h"

#include "rendering/Renderer.h"
#include "rendering/TextureCache.h"
#include "storage/PropertyList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostParticlesPerSecond = 2000;

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) { return engine::create<ParticleSystem>(file); }

ParticleSystem::ParticleSystem(const std::string& file) : recipe_(read(file)) { scheduleUpdate(); }

ParticleSystem::Recipe ParticleSystem::read(const std::string& file) {
    const PropertyList list = PropertyList::load(file);
    if (list.isEmpty()) {
        return {};
    }
    const auto number = [&](const std::string& key) { return static_cast<float>(list[key].number()); };
    // A range takes two keys: "life" gives the middle and "lifeVariance" the spread to either
    // side.
    const auto range = [&](const std::string& key) { return Range{number(key), number(key + "Variance")}; };

    Recipe recipe{.texture = textures().get(list["picture"].text()),
                  .rate = std::clamp(number("rate"), 0.0F, kMostParticlesPerSecond),
                  .duration = number("duration"),
                  .life = range("life"),
                  .speed = range("speed"),
                  .angle = range("angle"),
                  .size = range("size"),
                  .spin = range("spin"),
                  .x = range("x"),
                  .y = range("y"),
                  .endScale = number("endScale"),
                  .gravity = {number("gravityX"), number("gravityY")}};
    for (const PropertyList& color : list["colors"].items()) {
        const auto channel = [&](const char* key) {
            // Clamped before the cast, because converting a number that does not fit the byte is
            // undefined.
            return static_cast<std::uint8_t>(std::clamp(color[key].number(), 0.0, 255.0));
        };
        recipe.colors.push_back({channel("red"), channel("green"), channel("blue")});
    }
    return recipe;
}

float ParticleSystem::pick(Range range) {
    noise_ = noise_ * 1664525U + 1013904223U;
    // The shift drops the low bits, which are the least random in such a generator. With 24 bits
    // left, the quotient runs from 0 to just under 2, so the result lies from middle - variance to
    // just under middle + variance. A quotient of 0.5 with middle 10 and variance 4 gives 8.
    return range.middle + range.variance * (static_cast<float>(noise_ >> 8U) / (1U << 23U) - 1);
}

void ParticleSystem::emit() {
    const float angle = toRadians(pick(recipe_.angle));
    const auto& colors = recipe_.colors;
    // The birthplace is kept in world space, so particles already born do not follow when the
    // emitter moves. The colour draws no number of its own but uses the noise that the speed left.
    particles_.push_back({.birthplace = toWorld({}),
                          .offset = {pick(recipe_.x), pick(recipe_.y)},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
                          .color = colors.empty() ? kWhite : colors[(noise_ >> 16U) % colors.size()],
                          .size = pick(recipe_.size),
                          .spin = pick(recipe_.spin),
                          .life = pick(recipe_.life)});
}

void ParticleSystem::update(float seconds) {
    if (emitting_) {
        // Fractions carry over: at 45 a second and 60 updates a second, 0.75 is owed each time,
        // which makes 3 particles in 4 updates.
        for (owed_ += recipe_.rate * seconds; owed_ >= 1; --owed_) {
            emit();
        }
        age_ += seconds;
        // A negative duration never ends; zero allows a single update of emission.
        emitting_ = recipe_.duration < 0 || age_ < recipe_.duration;
    }
    for (Particle& particle : particles_) {
        particle.velocity += recipe_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Drawing relies on this: whatever remains has an age below its life, so progress stays under
    // 1 and the division is never by zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (removeWhenFinished_ && !emitting_ && particles_.empty()) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = particle.size * std::lerp(1.0F, recipe_.endScale, progress);
        const float turn = toRadians(particle.spin * particle.age);
        const float sine = size * std::sin(turn);
        const float cosine = size * std::cos(turn);

        // The node's present turn and scale apply, but with the origin fixed at the birthplace.
        const Affine atBirth{toWorld.a, toWorld.b, toWorld.c, toWorld.d, particle.birthplace.x, particle.birthplace.y};
        const Affine pose{cosine, -sine, sine, cosine, particle.offset.x, particle.offset.y};
        // The fade starts slowly: halfway through its life a particle still has three quarters of
        // its opacity.
        const auto opacity = static_cast<std::uint8_t>(kOpaque * (1 - progress * progress));
        renderer.drawRect(recipe_.texture, atBirth * pose, {-0.5, -0.5, 1, 1}, {0, 1, 1, -1},
                          tint * Tint{particle.color, opacity});
    }
}

} // namespace engine
