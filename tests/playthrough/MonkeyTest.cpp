// A short stretch by default. For a long one: STORK_MONKEY_TICKS=100000 STORK_MONKEY_SEED=7 ./test -R Mischief

#include "playthrough/Monkey.h"
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_StartScene.h"
#include "screens/Screens.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// A monkey wanders off, so a long stretch begins again on its screen this often.
constexpr int kTicksPerRound = 1500;

/// Development scenes that have no close button, and that the game itself never opens.
constexpr std::array kDeadEnds{"HelloWorld", "LabelTest", "SpineTestB", "SpineTestD", "SpineTestE"};

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    std::ranges::transform(desktop::allScreens(), std::back_inserter(names), &desktop::Screen::name);
    return names;
}

class Mischief : public GameTest, public testing::WithParamInterface<std::string> {
  protected:
    /// The seed also picks the screen's shape and how far the child has got.
    void begin(unsigned seed) {
        options.seed = seed;
        options.size = kScreenShapes.at(seed % kScreenShapes.size());
        options.dataDirectory = data / std::to_string(seed);
        launch();
        const unsigned progress = seed / kScreenShapes.size();
        settings().set(setting::kCoins, std::array{0, 25, 70, 2000}.at(progress % 4));
        settings().save(setting::kHospitalLevel, static_cast<int>(1 + progress / 4 % 3));
        open(GetParam());
    }

    /// Every screen of the game leads, by its buttons, to the hall or the title. A development scene may end the run.
    void findTheWayOut(Monkey& monkey) {
        const int stranded = director().runningScene()->serial();
        const auto isOut = [&] {
            return director().hasEnded() ||
                   (director().runningScene()->serial() != stranded && (find<KP_HallScene>() || find<KP_StartScene>()));
        };
        for (int tries = 1; tries <= 3000 && !isOut(); ++tries) {
            monkey.tryAButton();
            if (tries % 100 == 0) {
                play(60); // A game that is paused again and again never runs out of time.
            }
        }
        playUntil(isOut, 1);
    }
};

INSTANTIATE_TEST_SUITE_P(From, Mischief, testing::ValuesIn(screenNames()),
                         [](const auto& screen) { return screen.param; });

TEST_P(Mischief, BreaksNothing) {
    const int rounds = std::max(1, fromEnvironment("STORK_MONKEY_TICKS", 2 * kTicksPerRound) / kTicksPerRound);
    std::mt19937 seeds(fromEnvironment("STORK_MONKEY_SEED", 1) + std::hash<std::string>{}(GetParam()));
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const unsigned seed = seeds();
        SCOPED_TRACE(format("round %d, seed %u", round, seed));
        begin(seed);
        Monkey monkey(driver(), seed);
        for (int tick = 0; tick < kTicksPerRound; ++tick) {
            monkey.misbehave();
            ASSERT_GE(coins::balance(), 0);
        }
        monkey.calmDown();
        if (std::ranges::count(kDeadEnds, GetParam()) == 0) {
            EXPECT_NO_THROW(findTheWayOut(monkey));
        }
        EXPECT_THAT(takeProblems(), testing::IsEmpty());
    }
}

} // namespace
