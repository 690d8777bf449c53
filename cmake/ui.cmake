# The window side: layout, shell, screens, the program and the scenario runner.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Test)
qt_standard_project_setup()
add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)

# The typeface travels inside the program so that text wraps alike everywhere.
set(KOBRIX_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Where Liberation Sans 2 is installed")
set(KOBRIX_FONT_FILES "")
foreach(face Regular Bold Italic BoldItalic)
  set(font "${KOBRIX_FONT_DIR}/LiberationSans-${face}.ttf")
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install Debian's fonts-liberation2")
  endif()
  configure_file("${font}" "${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${face}.ttf" COPYONLY)
  list(APPEND KOBRIX_FONT_FILES "${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${face}.ttf")
endforeach()

file(GLOB_RECURSE KOBRIX_UI_SOURCES CONFIGURE_DEPENDS
  src/layout/*.cpp src/shell/*.cpp src/screens/*.cpp src/common/message_box.cpp)
add_library(kobrix_ui STATIC ${KOBRIX_UI_SOURCES})
target_link_libraries(kobrix_ui PUBLIC kobrix_core Qt6::Widgets Qt6::PrintSupport)
qt_add_resources(kobrix_ui kobrix_fonts PREFIX "/fonts" BASE "${CMAKE_CURRENT_BINARY_DIR}/fonts" FILES ${KOBRIX_FONT_FILES})

add_executable(kobrix src/app/main.cpp)
target_link_libraries(kobrix PRIVATE kobrix_ui)

file(GLOB KOBRIX_SCENARIO_SOURCES CONFIGURE_DEPENDS src/scenario/*.cpp)
add_executable(kobrix-scenario ${KOBRIX_SCENARIO_SOURCES})
target_link_libraries(kobrix-scenario PRIVATE kobrix_ui Qt6::Test)

# The layout tables of every screen, checked as data and as built widgets.
file(GLOB KOBRIX_UI_TESTS CONFIGURE_DEPENDS tests/ui/*.cpp)
if(KOBRIX_UI_TESTS)
  add_executable(kobrix-ui-tests ${KOBRIX_UI_TESTS})
  target_link_libraries(kobrix-ui-tests PRIVATE kobrix_ui GTest::gtest)
  gtest_discover_tests(kobrix-ui-tests PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE PRE_TEST)
endif()

# Every scenario file is one test.
file(GLOB KOBRIX_SCENARIOS CONFIGURE_DEPENDS tests/scenarios/*.scn)
foreach(scenario ${KOBRIX_SCENARIOS})
  get_filename_component(stem "${scenario}" NAME_WE)
  add_test(NAME "scenario.${stem}" COMMAND kobrix-scenario "${scenario}")
  set_tests_properties("scenario.${stem}" PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endforeach()

# The runner itself must fail scenarios that are wrong, loudly.
add_test(NAME scenario.runner-fails-what-is-wrong COMMAND kobrix-scenario "${CMAKE_CURRENT_SOURCE_DIR}/tests/runner/must_fail.scn")
set_tests_properties(scenario.runner-fails-what-is-wrong PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     PASS_REGULAR_EXPRESSION "\n0 passed, 12 failed\n" TIMEOUT 60)
