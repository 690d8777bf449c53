# The benchmarks: kobrix-bench (in-process, Google Benchmark, offscreen),
# kobrix-bench-visit (peak memory over a visit of every screen),
# kobrix-bench-floor (the least a Qt Widgets program of this kind costs to
# start) and kobrix-bench-startup (times programs from exec to a painted
# window on a private Xvfb display; bench/startup drives it).
find_package(benchmark REQUIRED)

add_library(kobrix_bench_peak STATIC bench/peak.cpp)
target_link_libraries(kobrix_bench_peak PUBLIC kobrix_options)
add_library(kobrix_bench_support STATIC bench/support.cpp)
target_link_libraries(kobrix_bench_support PUBLIC kobrix_driver kobrix_bench_peak)

add_executable(kobrix-bench bench/kobrix_bench.cpp bench/converter_direct.cpp)
target_link_libraries(kobrix-bench PRIVATE kobrix_driver kobrix_bench_support benchmark::benchmark)

# Peak memory as the program starts and visits every screen, with nothing
# loaded beside it that the program does not load: no benchmark library, no
# test driver.
add_executable(kobrix-bench-visit bench/visit.cpp)
target_link_libraries(kobrix-bench-visit PRIVATE kobrix_ui kobrix_bench_peak)

add_executable(kobrix-bench-floor bench/floor.cpp)
target_link_libraries(kobrix-bench-floor PRIVATE Qt6::Widgets kobrix_options)

# It watches the display for the windows mapped, through libxcb.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KOBRIX_XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(kobrix-bench-startup bench/startup_timer.cpp)
target_link_libraries(kobrix-bench-startup PRIVATE kobrix_options PkgConfig::KOBRIX_XCB)
