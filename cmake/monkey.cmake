# Long random sessions against the real widgets of every screen.
add_library(kobrix_monkey STATIC src/monkey/session.cpp)
target_link_libraries(kobrix_monkey PUBLIC kobrix_driver)
add_executable(kobrix-monkey src/monkey/main.cpp)
target_link_libraries(kobrix-monkey PRIVATE kobrix_monkey)

# A short session with a fixed seed, and the tour of every screen and button;
# findings go to the build folder as scenario files.
add_test(NAME monkey.short-session
         COMMAND kobrix-monkey --seed 20240 --actions 400 --session 200 --out "${CMAKE_CURRENT_BINARY_DIR}/monkey-findings")
add_test(NAME monkey.every-button-once COMMAND kobrix-monkey --tour --out "${CMAKE_CURRENT_BINARY_DIR}/monkey-findings")
set_tests_properties(monkey.short-session monkey.every-button-once PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     TIMEOUT 300)

# What it is given that it cannot use, it refuses, saying why.
add_test(NAME monkey.refuses-what-it-cannot-run
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/runner/monkey_refusals.sh" $<TARGET_FILE:kobrix-monkey>)
set_tests_properties(monkey.refuses-what-it-cannot-run PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     TIMEOUT 60)

if(KOBRIX_TESTS)
  add_executable(kobrix-monkey-tests tests/monkey/session_test.cpp)
  target_link_libraries(kobrix-monkey-tests PRIVATE kobrix_monkey GTest::gtest)
  gtest_discover_tests(kobrix-monkey-tests PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                       DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
endif()
