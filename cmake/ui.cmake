# The window side: layout, shell, screens, the program and the scenario runner.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets DBus Test)
qt_standard_project_setup()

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
  src/layout/*.cpp src/shell/*.cpp src/screens/*.cpp)
add_library(kobrix_ui STATIC ${KOBRIX_UI_SOURCES})
find_package(Fontconfig REQUIRED)
target_link_libraries(kobrix_ui PUBLIC kobrix_core Qt6::Widgets Qt6::DBus Fontconfig::Fontconfig)
# QT_NO_CONTEXTLESS_CONNECT only takes effect from Qt 6.7; until then
# scripts/check-connects.sh finds them.
target_compile_definitions(kobrix_ui PUBLIC QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
# Stored as they are, so that the program hands them to the font database in place.
qt_add_resources(kobrix_ui kobrix_fonts PREFIX "/fonts" BASE "${CMAKE_CURRENT_BINARY_DIR}/fonts" FILES ${KOBRIX_FONT_FILES}
                 OPTIONS --no-compress)

# Printing (Qt's PDF writer and the printing system's client, libcups), in a
# module loaded the first time something is printed: in a build beside the
# programs, installed in a plugin folder of the program's own (where ldconfig
# does not look).
include(GNUInstallDirs)
find_package(Cups REQUIRED)
add_library(kobrix-print MODULE src/print/page_printer.cpp src/print/cups_job.cpp src/print/await.cpp)
set_target_properties(kobrix-print PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                                              CXX_VISIBILITY_PRESET hidden)
target_include_directories(kobrix-print PRIVATE src)
target_link_libraries(kobrix-print PRIVATE Qt6::Widgets Cups::Cups kobrix_options)
# The program loads only the module it was built with, byte for byte: the
# module's size and SHA-256 are fixed into the program as a generated source.
# So the module is made here as it ships (stripped as Debian strips, without
# the compiler's .comment and .note), and installed as a plain file, which
# neither `cmake --install` (RPATH) nor cpack (strip) touches again. A build
# that keeps debugging information keeps it in the module too.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
  add_custom_command(TARGET kobrix-print POST_BUILD
    COMMAND "${CMAKE_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note
            "$<TARGET_FILE:kobrix-print>" VERBATIM)
endif()
set(KOBRIX_PRINT_DIGEST "${CMAKE_CURRENT_BINARY_DIR}/generated/print_module_digest.cpp")
add_custom_command(OUTPUT "${KOBRIX_PRINT_DIGEST}"
  COMMAND "${CMAKE_COMMAND}" "-DMODULE=$<TARGET_FILE:kobrix-print>" "-DOUTPUT=${KOBRIX_PRINT_DIGEST}"
          -P "${CMAKE_CURRENT_SOURCE_DIR}/cmake/print-digest.cmake"
  DEPENDS kobrix-print "${CMAKE_CURRENT_SOURCE_DIR}/cmake/print-digest.cmake" VERBATIM)
target_sources(kobrix_ui PRIVATE "${KOBRIX_PRINT_DIGEST}" src/print/await.cpp)
file(RELATIVE_PATH KOBRIX_PRINT_MODULE_FROM_PROGRAM "/${CMAKE_INSTALL_BINDIR}"
     "/${CMAKE_INSTALL_LIBDIR}/kobrix/plugins/kobrix-print.so")
set_property(SOURCE src/shell/printing.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KOBRIX_PRINT_MODULE_FROM_PROGRAM="${KOBRIX_PRINT_MODULE_FROM_PROGRAM}")
add_dependencies(kobrix_ui kobrix-print)
install(FILES "$<TARGET_FILE:kobrix-print>" DESTINATION ${CMAKE_INSTALL_LIBDIR}/kobrix/plugins)

add_executable(kobrix src/app/main.cpp src/app/signals.cpp)
target_link_libraries(kobrix PRIVATE kobrix_ui kobrix_cli)

# The widgets worked as a user works them, and message boxes answered: for the
# runner, the random sessions, the window tests and the benchmarks.
file(GLOB KOBRIX_DRIVER_SOURCES CONFIGURE_DEPENDS src/driver/*.cpp)
add_library(kobrix_driver STATIC ${KOBRIX_DRIVER_SOURCES})
target_link_libraries(kobrix_driver PUBLIC kobrix_ui Qt6::Test)

file(GLOB KOBRIX_SCENARIO_SOURCES CONFIGURE_DEPENDS src/scenario/*.cpp)
add_executable(kobrix-scenario ${KOBRIX_SCENARIO_SOURCES})
target_link_libraries(kobrix-scenario PRIVATE kobrix_driver kobrix_cli)

# The layout tables of every screen, checked as data and as built widgets.
if(KOBRIX_TESTS)
  file(GLOB KOBRIX_UI_TESTS CONFIGURE_DEPENDS tests/ui/*.cpp)
  add_executable(kobrix-ui-tests ${KOBRIX_UI_TESTS})
  target_link_libraries(kobrix-ui-tests PRIVATE kobrix_driver GTest::gtest)
  # PRINT against a real printing system, run by tests/print/run.sh.
  add_executable(kobrix-print-check tests/print/print_check.cpp src/app/signals.cpp)
  target_link_libraries(kobrix-print-check PRIVATE kobrix_driver)
  gtest_discover_tests(kobrix-ui-tests PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE PRE_TEST)
endif()

# Every scenario file is one test, which also holds every result the working
# of each press names against the control it was written to.
file(GLOB KOBRIX_SCENARIOS CONFIGURE_DEPENDS tests/scenarios/*.scn)
foreach(scenario ${KOBRIX_SCENARIOS})
  get_filename_component(stem "${scenario}" NAME_WE)
  add_test(NAME "scenario.${stem}" COMMAND kobrix-scenario --check-working "${scenario}")
  set_tests_properties("scenario.${stem}" PROPERTIES LABELS ui ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endforeach()

# The program's command line, run as a user runs it.
add_test(NAME program.command-line COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/command_line.sh" $<TARGET_FILE:kobrix>
                                           $<TARGET_FILE:kobrix-scenario>)
set_tests_properties(program.command-line PROPERTIES LABELS ui TIMEOUT 60)

# The manual page's screens are the registry's.
add_test(NAME program.manual-names-the-screens
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/manual_screens.sh" "${CMAKE_CURRENT_BINARY_DIR}/kobrix.1"
                 $<TARGET_FILE:kobrix-scenario>)
set_tests_properties(program.manual-names-the-screens PROPERTIES LABELS ui TIMEOUT 60)

# Without the printing module it was built with, a program does without
# printing, and says why.
add_test(NAME program.without-printing-module
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/print_module.sh" $<TARGET_FILE:kobrix-scenario>
                 $<TARGET_FILE:kobrix-print> "${CMAKE_CURRENT_SOURCE_DIR}/tests/print/module_broken.scn")
set_tests_properties(program.without-printing-module PROPERTIES LABELS ui TIMEOUT 60)

# The runner itself must fail scenarios that are wrong, loudly, each at the
# line that is wrong; and a run that ran no scenario fails.
add_test(NAME scenario.runner-fails-what-is-wrong
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/runner/must_fail.sh" $<TARGET_FILE:kobrix-scenario>
                 "${CMAKE_CURRENT_SOURCE_DIR}/tests/runner/must_fail.scn")
add_test(NAME scenario.runner-refuses-files-without-scenarios
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/runner/no_scenarios.sh" $<TARGET_FILE:kobrix-scenario>)
set_tests_properties(scenario.runner-fails-what-is-wrong scenario.runner-refuses-files-without-scenarios
                     PROPERTIES LABELS ui TIMEOUT 60)

# Installation: the program, its desktop entry, icons and AppStream metadata,
# all under one application id.
set(KOBRIX_APP_ID org.kobrix.Kobrix)
install(TARGETS kobrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${KOBRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KOBRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/${KOBRIX_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

add_executable(make_icons packaging/make_icons.cpp)
target_link_libraries(make_icons PRIVATE Qt6::Gui kobrix_options)
set(KOBRIX_ICON_SIZES 16 24 32 48 64 128 256)
set(KOBRIX_ICON_DIR "${CMAKE_CURRENT_BINARY_DIR}/icons")
set(KOBRIX_ICON_FILES "")
set(KOBRIX_WINDOW_ICON_FILES "")
foreach(size ${KOBRIX_ICON_SIZES})
  list(APPEND KOBRIX_ICON_FILES "${KOBRIX_ICON_DIR}/${size}.png" "${KOBRIX_ICON_DIR}/${size}.argb")
  # The window carries the sizes up to 128 pixels (every size goes to the
  # window system whole), as raw pixels stored as they are.
  if(size LESS_EQUAL 128)
    list(APPEND KOBRIX_WINDOW_ICON_FILES "${KOBRIX_ICON_DIR}/${size}.argb")
  endif()
  install(FILES "${KOBRIX_ICON_DIR}/${size}.png" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KOBRIX_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${KOBRIX_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KOBRIX_ICON_DIR}"
  COMMAND make_icons "${KOBRIX_ICON_DIR}" ${KOBRIX_ICON_SIZES}
  DEPENDS make_icons VERBATIM)
qt_add_resources(kobrix_ui kobrix_icons PREFIX "/icons" BASE "${KOBRIX_ICON_DIR}" FILES ${KOBRIX_WINDOW_ICON_FILES}
                 OPTIONS --no-compress)

# The manual page names the screens --screen opens as the registry does, one
# SCREEN("NAME", ...) line a screen, in capitals.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/shell/registry.cpp")
file(READ src/shell/registry.cpp KOBRIX_REGISTRY)
string(REGEX MATCHALL "\n *SCREEN\\(\"[^\"]+\"" KOBRIX_SCREEN_LINES "${KOBRIX_REGISTRY}")
set(KOBRIX_MAN_SCREENS "")
list(LENGTH KOBRIX_SCREEN_LINES KOBRIX_SCREEN_COUNT)
set(KOBRIX_SCREEN_INDEX 0)
foreach(line ${KOBRIX_SCREEN_LINES})
  string(REGEX REPLACE ".*SCREEN\\(\"([^\"]+)\"" "\\1" name "${line}")
  string(TOUPPER "${name}" name)
  math(EXPR KOBRIX_SCREEN_INDEX "${KOBRIX_SCREEN_INDEX} + 1")
  math(EXPR KOBRIX_SCREEN_LEFT "${KOBRIX_SCREEN_COUNT} - ${KOBRIX_SCREEN_INDEX}")
  if(KOBRIX_SCREEN_LEFT EQUAL 0)
    string(APPEND KOBRIX_MAN_SCREENS ".B \\%${name}")
  elseif(KOBRIX_SCREEN_LEFT EQUAL 1)
    string(APPEND KOBRIX_MAN_SCREENS ".BR \\%${name} \" or\"\n")
  else()
    string(APPEND KOBRIX_MAN_SCREENS ".BR \\%${name} ,\n")
  endif()
endforeach()
if(KOBRIX_SCREEN_COUNT EQUAL 0)
  message(FATAL_ERROR "src/shell/registry.cpp has no SCREEN(\"NAME\", ...) line for the manual page")
endif()
configure_file(packaging/kobrix.1.in "${CMAKE_CURRENT_BINARY_DIR}/kobrix.1" @ONLY)

# The manual page and the package's documents go in compressed, without a
# time stamp, as Debian wants them.
set(KOBRIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kobrix)
set(KOBRIX_GZIPPED "${CMAKE_CURRENT_BINARY_DIR}/gzipped")
file(MAKE_DIRECTORY "${KOBRIX_GZIPPED}")
foreach(document "${CMAKE_CURRENT_BINARY_DIR}/kobrix.1" "${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog")
  get_filename_component(name "${document}" NAME)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${document}")
  execute_process(COMMAND gzip -9nc "${document}" OUTPUT_FILE "${KOBRIX_GZIPPED}/${name}.gz" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The package's version comes from the project; a release names it in the
# changelog and the manual page too.
file(STRINGS packaging/changelog KOBRIX_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KOBRIX_CHANGELOG_TOP MATCHES "^kobrix \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}: ${KOBRIX_CHANGELOG_TOP}")
endif()
file(STRINGS packaging/kobrix.1.in KOBRIX_MAN_TITLE REGEX "^\\.TH ")
if(NOT KOBRIX_MAN_TITLE MATCHES "\"kobrix ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/kobrix.1.in is not the manual of version ${PROJECT_VERSION}: ${KOBRIX_MAN_TITLE}")
endif()
install(FILES "${KOBRIX_GZIPPED}/kobrix.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${KOBRIX_GZIPPED}/changelog.gz" packaging/copyright DESTINATION ${KOBRIX_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kobrix)
# Packaging needs only what is installed built (scripts/package builds kobrix).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# A Debian package: scripts/package, or cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME kobrix)
set(CPACK_PACKAGE_VENDOR KOBRIX)
set(CPACK_PACKAGE_CONTACT "KOBRIX <kobrix@kobrix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workshop calculator for machinists, toolmakers and electricians")
# Debian shows these lines as they are: each under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "KOBRIX gathers the everyday shop calculations on full-screen calculators
reached from one menu: thread forms, three-wire thread measurement, pipe
threads, metric tap drills, bolt circles (with printing), the dividing head,
the sine plate, taper per foot, right triangles and spur gears; length,
temperature and degree conversion, area and volume, Ohm's law, resistor
colour codes, pay cheques and concrete pads.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kobrix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
# strip keeps the compiler's .comment and .note sections, which a package does not need.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/package-strip.cmake")
set(CPACK_KOBRIX_STRIP "${CMAKE_STRIP}")
set(CPACK_KOBRIX_PRINT_MODULE "${CMAKE_CURRENT_BINARY_DIR}/kobrix-print.so")
include(CPack)

# At twice the density the screens keep their layout.
add_test(NAME scenario.layout-at-double-density COMMAND kobrix-scenario
         "${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/menus_layout.scn" "${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/temp.scn")
set_tests_properties(scenario.layout-at-double-density PROPERTIES LABELS ui
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 120)
add_test(NAME ui.bevels-at-double-density COMMAND kobrix-ui-tests
         --gtest_filter=Scaling.UnderAPixelRatioABevelIsAsWideOnEverySide)
set_tests_properties(ui.bevels-at-double-density PROPERTIES LABELS ui
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 120)

# A slip in a layout table's codes stops the build at the table: each slip of
# tests/layout/table_codes.cpp, compiled on its own, must fail by the name of
# what is wrong, and the table without one must compile.
set(KOBRIX_TABLE_CODES "${CMAKE_CURRENT_SOURCE_DIR}/tests/layout/table_codes.cpp")
set(KOBRIX_TABLE_COMPILE ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${CMAKE_CURRENT_SOURCE_DIR}/src)
add_test(NAME layout.table-without-slips-compiles COMMAND ${KOBRIX_TABLE_COMPILE} ${KOBRIX_TABLE_CODES})
set_tests_properties(layout.table-without-slips-compiles PROPERTIES LABELS ui)
foreach(slip 1=lookCodeNotUnderstood 2=lookCodeNotUnderstood 3=lookCodeNotUnderstood 4=typeCodeNotUnderstood
        5=typeCodeNotUnderstood 6=twoRowsOfOneName 7=twoRowsAtOneTabPosition 8=containerIsNoFrameOfTheTable
        9=containerIsNoFrameOfTheTable 10=pictureWithoutArt 11=backgroundIsNoColour 12=lookCodeNotUnderstood
        13=lookCodeNotUnderstood 14=groupOfNoButton 15=twoButtonsOfOneGroup 16=noteOfNoRow
        17=partsNotTopDown 18=leadsWithoutBeingAButton)
  string(REPLACE "=" ";" slip "${slip}")
  list(GET slip 0 number)
  list(GET slip 1 why)
  add_test(NAME layout.table-slip-${number}-stops-the-build COMMAND ${KOBRIX_TABLE_COMPILE} -DSLIP=${number}
           ${KOBRIX_TABLE_CODES})
  set_tests_properties(layout.table-slip-${number}-stops-the-build PROPERTIES LABELS ui PASS_REGULAR_EXPRESSION "${why}")
endforeach()

# A handler that names a control its table does not have, or one of another
# kind than its call works on, stops the build: each slip of
# tests/layout/handler_names.cpp, compiled on its own against Qt's headers,
# must fail by the name of what is wrong, and the screen without one must
# compile.
set(KOBRIX_HANDLER_NAMES "${CMAKE_CURRENT_SOURCE_DIR}/tests/layout/handler_names.cpp")
set(KOBRIX_HANDLER_COMPILE ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -fPIC -I${CMAKE_CURRENT_SOURCE_DIR}/src
    "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>"
    "-D$<JOIN:$<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_COMPILE_DEFINITIONS>,$<SEMICOLON>-D>")
add_test(NAME layout.handler-names-without-slips-compile COMMAND ${KOBRIX_HANDLER_COMPILE} ${KOBRIX_HANDLER_NAMES}
         COMMAND_EXPAND_LISTS)
set_tests_properties(layout.handler-names-without-slips-compile PROPERTIES LABELS ui)
foreach(slip 1=controlNotInTheTable 2=controlOfAnotherKind 3=controlOfAnotherKind 4=controlOfAnotherKind
        5=controlOfAnotherKind 6=controlNotInTheTable 7=controlNotInTheTable 8=controlOfAnotherKind)
  string(REPLACE "=" ";" slip "${slip}")
  list(GET slip 0 number)
  list(GET slip 1 why)
  add_test(NAME layout.handler-name-slip-${number}-stops-the-build
           COMMAND ${KOBRIX_HANDLER_COMPILE} -DSLIP=${number} ${KOBRIX_HANDLER_NAMES} COMMAND_EXPAND_LISTS)
  set_tests_properties(layout.handler-name-slip-${number}-stops-the-build PROPERTIES LABELS ui
                       PASS_REGULAR_EXPRESSION "${why}")
endforeach()
