// The random sessions' checks, on the program's real screens: what the
// program shows by its own decisions is no finding.

#include <QApplication>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "monkey/session.h"
#include "shell/application.h"

namespace kobrix::monkey {
namespace {

Action act(Action::Verb verb, std::string screen, std::string control = {}, std::string text = {}) {
    Action a;
    a.verb = verb;
    a.screen = std::move(screen);
    a.control = std::move(control);
    a.text = std::move(text);
    return a;
}

// An angle above -1 degree keeps its sign on the degrees: -0 0 30 and -0 30 0
// are the program's answers, not a negative zero that slipped through.
TEST(MonkeyChecks, TheDegreesOfASmallNegativeAngleAreNoFinding) {
    for (const char* angle : {"-0.0083333", "-0.5", "-0.9"}) {
        Session session;
        for (const Action& action : {act(Action::Open, "CONVERT"), act(Action::Type, "CONVERT", "Text1", angle),
                                     act(Action::Press, "CONVERT", "Command1")}) {
            ASSERT_TRUE(session.possible(action)) << action.line();
            const Step step = session.perform(action);
            EXPECT_FALSE(step.finding) << angle << ": " << action.line() << ": " << step.finding->description;
        }
    }
}

}  // namespace
}  // namespace kobrix::monkey

int main(int argc, char** argv) {
    kobrix::driver::setUpHeadless();
    kobrix::beforeApplication();
    QApplication app(argc, argv);
    kobrix::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
