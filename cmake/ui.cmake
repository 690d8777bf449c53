# The window side: layout, shell, screens, the program and the scenario runner.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport DBus Test)
qt_standard_project_setup()
add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)

# The typeface travels inside the program so that text wraps alike everywhere,
# under a family name of its own, which no installed font can stand in for.
set(KOBRIX_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Where Liberation Sans 2 is installed")
set(KOBRIX_FONT_FAMILY "Kobrix Sans")
add_executable(rename_font packaging/rename_font.cpp)
set(KOBRIX_FONT_FILES "")
foreach(face Regular Bold Italic BoldItalic)
  set(font "${KOBRIX_FONT_DIR}/LiberationSans-${face}.ttf")
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install Debian's fonts-liberation2")
  endif()
  set(renamed "${CMAKE_CURRENT_BINARY_DIR}/fonts/KobrixSans-${face}.ttf")
  add_custom_command(OUTPUT "${renamed}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/fonts"
    COMMAND rename_font "${font}" "${renamed}" "Liberation Sans" "${KOBRIX_FONT_FAMILY}"
    DEPENDS rename_font "${font}" VERBATIM)
  list(APPEND KOBRIX_FONT_FILES "${renamed}")
endforeach()

file(GLOB_RECURSE KOBRIX_UI_SOURCES CONFIGURE_DEPENDS
  src/layout/*.cpp src/shell/*.cpp src/screens/*.cpp src/common/message_box.cpp)
add_library(kobrix_ui STATIC ${KOBRIX_UI_SOURCES})
find_package(Fontconfig REQUIRED)
target_link_libraries(kobrix_ui PUBLIC kobrix_core Qt6::Widgets Qt6::PrintSupport Qt6::DBus Fontconfig::Fontconfig)
# Stored as they are, so that the program hands them to the font database in place.
qt_add_resources(kobrix_ui kobrix_fonts PREFIX "/fonts" BASE "${CMAKE_CURRENT_BINARY_DIR}/fonts" FILES ${KOBRIX_FONT_FILES}
                 OPTIONS --no-compress)

add_executable(kobrix src/app/main.cpp)
target_link_libraries(kobrix PRIVATE kobrix_ui)

file(GLOB KOBRIX_SCENARIO_SOURCES CONFIGURE_DEPENDS src/scenario/*.cpp)
add_executable(kobrix-scenario ${KOBRIX_SCENARIO_SOURCES})
target_link_libraries(kobrix-scenario PRIVATE kobrix_ui Qt6::Test)

# The layout tables of every screen, checked as data and as built widgets.
file(GLOB KOBRIX_UI_TESTS CONFIGURE_DEPENDS tests/ui/*.cpp)
if(KOBRIX_UI_TESTS)
  add_executable(kobrix-ui-tests ${KOBRIX_UI_TESTS})
  target_link_libraries(kobrix-ui-tests PRIVATE kobrix_ui GTest::gtest Qt6::Test)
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

# Installation: the program, its desktop entry, icons and AppStream metadata,
# all under one application id.
include(GNUInstallDirs)
set(KOBRIX_APP_ID org.kobrix.Kobrix)
install(TARGETS kobrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${KOBRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KOBRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/${KOBRIX_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

add_executable(make_icons packaging/make_icons.cpp)
target_link_libraries(make_icons PRIVATE Qt6::Gui)
set(KOBRIX_ICON_SIZES 16 24 32 48 64 128 256)
set(KOBRIX_ICON_DIR "${CMAKE_CURRENT_BINARY_DIR}/icons")
set(KOBRIX_ICON_FILES "")
foreach(size ${KOBRIX_ICON_SIZES})
  list(APPEND KOBRIX_ICON_FILES "${KOBRIX_ICON_DIR}/${size}.png")
  install(FILES "${KOBRIX_ICON_DIR}/${size}.png" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KOBRIX_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${KOBRIX_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KOBRIX_ICON_DIR}"
  COMMAND make_icons "${KOBRIX_ICON_DIR}" ${KOBRIX_ICON_SIZES}
  DEPENDS make_icons VERBATIM)
add_custom_target(kobrix_icons ALL DEPENDS ${KOBRIX_ICON_FILES})

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME kobrix)
set(CPACK_PACKAGE_VENDOR KOBRIX)
set(CPACK_PACKAGE_CONTACT "KOBRIX <kobrix@kobrix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workshop calculator for machinists, toolmakers and electricians")
set(CPACK_PACKAGE_DESCRIPTION "Thread forms, three-wire measurement, pipe threads, metric tap drills, bolt circles,
dividing head, sine plate, taper, right triangles, gears, length and temperature conversion, degrees, area
and volume, Ohm's law, resistor colours, pay cheque and concrete pad calculators on full-screen screens.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kobrix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)

# At twice the density the screens keep their layout.
add_test(NAME scenario.layout-at-double-density COMMAND kobrix-scenario
         "${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/menus_layout.scn" "${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/temp.scn")
set_tests_properties(scenario.layout-at-double-density PROPERTIES LABELS ui
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 120)
