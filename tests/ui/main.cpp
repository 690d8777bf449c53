// The one entry of the window tests: offscreen, with every message box
// answered so that none waits for a click, and failed unless expected.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "driver/driver.h"
#include "shell/application.h"
#include "support.h"

namespace kobrix::test {

namespace {

driver::BoxAnswerer* answerer = nullptr;
std::vector<std::string>* expecting = nullptr;
const std::function<void(const QMessageBox&)>* inspecting = nullptr;
bool strayWindow = false;

void boxSeen(const std::string& text) {
    if (!answerer->problem().empty()) {
        ADD_FAILURE() << answerer->problem() << ": \"" << text << "\"";
        answerer->clearProblem();
    }
    if (expecting != nullptr) {
        expecting->push_back(text);
        const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
        if (inspecting != nullptr && *inspecting && box != nullptr) (*inspecting)(*box);
    } else {
        ADD_FAILURE() << "a message box the test did not expect: \"" << text << "\"";
    }
}

// A modal window that is no message box has no text to hand to a test; it is
// closed and fails the run once the test is over.
class StrayWindows : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (answerer->problem().empty()) return;
        std::fprintf(stderr, "%s.%s: %s\n", test.test_suite_name(), test.name(), answerer->problem().c_str());
        answerer->clearProblem();
        strayWindow = true;
    }
};

}  // namespace

const driver::BoxAnswerer& boxes() { return *answerer; }

std::vector<std::string> messagesDuring(const std::function<void()>& action,
                                        const std::function<void(const QMessageBox&)>& inspect) {
    std::vector<std::string> texts;
    std::vector<std::string>* outer = std::exchange(expecting, &texts);
    const auto* outerInspect = std::exchange(inspecting, &inspect);
    action();
    expecting = outer;
    inspecting = outerInspect;
    return texts;
}

}  // namespace kobrix::test

int main(int argc, char** argv) {
    kobrix::driver::setUpHeadless(true);
    kobrix::beforeApplication();
    QApplication app(argc, argv);
    kobrix::setUpApplication();
    kobrix::driver::BoxAnswerer answerer(kobrix::test::boxSeen);
    kobrix::test::answerer = &answerer;
    answerer.start();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kobrix::test::StrayWindows);
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || kobrix::test::strayWindow ? 1 : 0;
}
