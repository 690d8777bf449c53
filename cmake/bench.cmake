# The benchmarks: kobrix-bench (in-process, Google Benchmark, offscreen),
# kobrix-bench-floor (the least a Qt Widgets program of this kind costs to
# start) and kobrix-bench-startup (times programs from exec to a painted
# window on a private Xvfb display; bench/startup drives it).
find_package(benchmark REQUIRED)

add_executable(kobrix-bench bench/kobrix_bench.cpp bench/converter_direct.cpp)
target_link_libraries(kobrix-bench PRIVATE kobrix_driver benchmark::benchmark)

add_executable(kobrix-bench-floor bench/floor.cpp)
target_link_libraries(kobrix-bench-floor PRIVATE Qt6::Widgets kobrix_options)

add_executable(kobrix-bench-startup bench/startup_timer.cpp)
target_link_libraries(kobrix-bench-startup PRIVATE kobrix_options)
