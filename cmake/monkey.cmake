# Long random sessions against the real widgets of every screen.
file(GLOB KOBRIX_MONKEY_SOURCES CONFIGURE_DEPENDS src/monkey/*.cpp)
add_executable(kobrix-monkey ${KOBRIX_MONKEY_SOURCES})
target_link_libraries(kobrix-monkey PRIVATE kobrix_driver)

# A short session with a fixed seed, and the tour of every screen and button;
# findings go to the build folder as scenario files.
add_test(NAME monkey.short-session
         COMMAND kobrix-monkey --seed 20240 --actions 400 --session 200 --out "${CMAKE_CURRENT_BINARY_DIR}/monkey-findings")
add_test(NAME monkey.every-button-once COMMAND kobrix-monkey --tour --out "${CMAKE_CURRENT_BINARY_DIR}/monkey-findings")
set_tests_properties(monkey.short-session monkey.every-button-once PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     TIMEOUT 300)
