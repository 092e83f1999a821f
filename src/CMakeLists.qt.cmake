# The Qt parts of the game: the platform layer, the battle screen, the front end and the game
# binary. Included by the top-level CMakeLists when KESTRANE_WITH_QT is ON.
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Widgets Multimedia Test)
find_package(JPEG REQUIRED)

# Platform layer: our stand-in for the class library and the system services.
file(GLOB kestrane_platform_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/*.h)
add_library(kestrane_platform STATIC ${kestrane_platform_srcs})
target_include_directories(kestrane_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kestrane_platform PUBLIC Qt6::Widgets Qt6::Multimedia JPEG::JPEG)

# Battle screen: map pictures, cell drawing, map view, mini-map, labels, sound, and the seam's
# Qt side.
file(GLOB kestrane_battle_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/battle/*.cpp
     ${CMAKE_SOURCE_DIR}/src/battle/*.h)
add_library(kestrane_battle STATIC ${kestrane_battle_srcs})
target_include_directories(kestrane_battle PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kestrane_battle PUBLIC kestrane_engine kestrane_platform)

file(GLOB battle_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/battle/*.cpp)
if(battle_test_srcs)
  add_executable(battle_tests ${battle_test_srcs})
  target_include_directories(battle_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(battle_tests PRIVATE kestrane_battle kestrane_test_support Qt6::Test GTest::gtest)
  target_compile_definitions(battle_tests PRIVATE KESTRANE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                  KESTRANE_DATA_ROOT="${CMAKE_BINARY_DIR}/data"
                                                  KESTRANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  if(TARGET kestrane_art_data)
    add_dependencies(battle_tests kestrane_art_data)
  endif()
  gtest_discover_tests(battle_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
endif()

# Battle drawing benchmarks (Google Benchmark, offscreen Qt).
file(GLOB battle_bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/battle/*.cpp)
if(KESTRANE_BENCH AND NOT KESTRANE_SANITIZE AND battle_bench_srcs)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(bench_battle ${battle_bench_srcs})
    target_include_directories(bench_battle PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(bench_battle PRIVATE kestrane_battle benchmark::benchmark)
    target_compile_definitions(bench_battle PRIVATE KESTRANE_DATA_ROOT="${CMAKE_BINARY_DIR}/data")
  endif()
endif()

# Front end: program entry's screens, menu, selection, briefing, end of mission, scores.
file(GLOB kestrane_frontend_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/frontend/*.cpp
     ${CMAKE_SOURCE_DIR}/src/frontend/*.h)
list(FILTER kestrane_frontend_srcs EXCLUDE REGEX "/main\\.cpp$")
if(kestrane_frontend_srcs)
  add_library(kestrane_frontend STATIC ${kestrane_frontend_srcs})
  target_include_directories(kestrane_frontend PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kestrane_frontend PUBLIC kestrane_battle)
endif()

# The game binary (make run starts build/kestrane in build/data).
if(TARGET kestrane_frontend AND EXISTS ${CMAKE_SOURCE_DIR}/src/frontend/main.cpp)
  add_executable(kestrane ${CMAKE_SOURCE_DIR}/src/frontend/main.cpp)
  target_link_libraries(kestrane PRIVATE kestrane_frontend)
endif()

# Screen tests of the front end, offscreen, on the generated default data.
file(GLOB frontend_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/frontend/*.cpp)
if(frontend_test_srcs AND TARGET kestrane_frontend)
  add_executable(frontend_tests ${frontend_test_srcs})
  target_include_directories(frontend_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(frontend_tests PRIVATE kestrane_frontend kestrane_test_support Qt6::Test GTest::gtest)
  target_compile_definitions(frontend_tests PRIVATE KESTRANE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                    KESTRANE_DATA_ROOT="${CMAKE_BINARY_DIR}/data"
                                                  KESTRANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  foreach(dep kestrane_art_data datagen_world_data scenario_file_data)
    if(TARGET ${dep})
      add_dependencies(frontend_tests ${dep})
    endif()
  endforeach()
  gtest_discover_tests(frontend_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
endif()

# Platform tests, headless on the offscreen platform.
file(GLOB platform_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/*.cpp)
if(platform_test_srcs)
  add_executable(platform_tests ${platform_test_srcs})
  target_include_directories(platform_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(platform_tests PRIVATE kestrane_platform Qt6::Test GTest::gtest)
  gtest_discover_tests(platform_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
endif()
