# The Qt parts of the game: the platform layer, the battle screen, the front end and the game
# binary. Included by the top-level CMakeLists when KESTRANE_WITH_QT is ON.
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PULSE_SIMPLE REQUIRED IMPORTED_TARGET libpulse-simple)
# The platform layer's input gate orders its marks among the X server's input events.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

# Platform layer: our stand-in for the class library and the system services.
file(GLOB kestrane_platform_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/*.h)
add_library(kestrane_platform STATIC ${kestrane_platform_srcs})
target_include_directories(kestrane_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kestrane_platform PUBLIC Qt6::Widgets JPEG::JPEG PkgConfig::PULSE_SIMPLE PkgConfig::XCB)

# The screens, one library per room, each linking only the rooms below it, so that a call
# that runs upwards does not link: the map drawing (drawing/), the screens' registry and shared
# support (screens/), then the battle screen (battle/), the in-game screens (ingame/) and the
# front end (frontend/), which never link one another. The program's composition root
# (frontend/program.cpp, which creates every screen) is a library of its own above them all.
function(kestrane_room name room)
  file(GLOB room_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${room}/*.cpp ${CMAKE_SOURCE_DIR}/src/${room}/*.h)
  list(FILTER room_srcs EXCLUDE REGEX "/frontend/(main|program)\\.(cpp|h)$")
  add_library(${name} STATIC ${room_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
kestrane_room(kestrane_drawing drawing kestrane_engine kestrane_platform)
kestrane_room(kestrane_screens screens kestrane_drawing)
kestrane_room(kestrane_battle battle kestrane_screens)
kestrane_room(kestrane_ingame ingame kestrane_screens)

kestrane_test_binary(battle_tests DIR battle QT DATA LABEL qt LIBS kestrane_battle kestrane_ingame kestrane_test_support)

# The whole mission in the battle screen also on a real X server: a 1024 by 768 desktop (edge
# scrolling) and a larger one (the direction panels).
find_program(KESTRANE_XVFB_RUN xvfb-run)
if(KESTRANE_XVFB_RUN AND TARGET battle_tests)
  foreach(size 1024x768 1280x1024)
    add_test(NAME battle_whole_mission_xvfb_${size}
             COMMAND ${KESTRANE_XVFB_RUN} -a -s "-screen 0 ${size}x24" $<TARGET_FILE:battle_tests>
                     --gtest_filter=WholeMissionInTheBattleScreen.*)
    set_tests_properties(battle_whole_mission_xvfb_${size} PROPERTIES LABELS qt TIMEOUT 300
                         ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:;QTEST_FUNCTION_TIMEOUT=30000")
  endforeach()
endif()

# Battle drawing benchmarks (Google Benchmark, offscreen Qt).
file(GLOB battle_bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/battle/*.cpp)
if(KESTRANE_BENCH AND NOT KESTRANE_SANITIZE AND battle_bench_srcs)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(bench_battle ${battle_bench_srcs} ${CMAKE_SOURCE_DIR}/bench/support/qt_bench_main.cpp)
    target_include_directories(bench_battle PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(bench_battle PRIVATE kestrane_battle kestrane_ingame kestrane_test_support Qt6::Test benchmark::benchmark)
    target_compile_definitions(bench_battle PRIVATE KESTRANE_DATA_ROOT="${CMAKE_BINARY_DIR}/data"
                                                    KESTRANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  endif()
endif()

# Front end: program entry's screens, menu, selection, briefing, end of mission, scores.
kestrane_room(kestrane_frontend frontend kestrane_screens)
add_library(kestrane_program STATIC ${CMAKE_SOURCE_DIR}/src/frontend/program.cpp ${CMAKE_SOURCE_DIR}/src/frontend/program.h)
target_link_libraries(kestrane_program PUBLIC kestrane_frontend kestrane_battle kestrane_ingame)

# The start's benchmarks (Google Benchmark, offscreen Qt).
file(GLOB frontend_bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/frontend/*.cpp)
if(KESTRANE_BENCH AND NOT KESTRANE_SANITIZE AND frontend_bench_srcs)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(bench_frontend ${frontend_bench_srcs} ${CMAKE_SOURCE_DIR}/bench/support/qt_bench_main.cpp)
    target_include_directories(bench_frontend PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(bench_frontend PRIVATE kestrane_program kestrane_test_support benchmark::benchmark)
    target_compile_definitions(bench_frontend PRIVATE KESTRANE_DATA_ROOT="${CMAKE_BINARY_DIR}/data")
  endif()
endif()

# The game binary (make run starts build/kestrane in build/data).
if(EXISTS ${CMAKE_SOURCE_DIR}/src/frontend/main.cpp)
  add_executable(kestrane ${CMAKE_SOURCE_DIR}/src/frontend/main.cpp)
  target_link_libraries(kestrane PRIVATE kestrane_program)
endif()

# Screen tests of the front end and of the platform layer, offscreen.
if(TARGET kestrane_program)
  kestrane_test_binary(frontend_tests DIR frontend QT DATA LABEL qt LIBS kestrane_program kestrane_test_support)
  # The end-to-end tests start the game binary itself.
  if(TARGET frontend_tests AND TARGET kestrane)
    add_dependencies(frontend_tests kestrane)
  endif()
endif()
kestrane_test_binary(platform_tests DIR platform QT LABEL qt LIBS kestrane_platform)

# The platform layer's input on a real X server: a private Xvfb, input from xdotool.
file(GLOB platform_x_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform_x/*.cpp)
if(KESTRANE_XVFB_RUN AND platform_x_srcs)
  add_executable(platform_x_tests ${platform_x_srcs} ${CMAKE_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  target_include_directories(platform_x_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(platform_x_tests PRIVATE kestrane_platform Qt6::Test GTest::gtest)
  add_test(NAME platform_input_under_xvfb
           COMMAND ${KESTRANE_XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:platform_x_tests>)
  set_tests_properties(platform_input_under_xvfb PROPERTIES LABELS qt TIMEOUT 120
                       ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:;QTEST_FUNCTION_TIMEOUT=30000")
endif()

# End-to-end tests: the real program under a private X server, driven by X input events (and
# by Xlib for the window system's own messages, such as a close request).
if(TARGET kestrane)
  find_package(X11 REQUIRED)
  kestrane_test_binary(e2e_tests DIR e2e DATA LABEL e2e LIBS Qt6::Gui kestrane_test_support X11::X11)
  if(TARGET e2e_tests)
    add_dependencies(e2e_tests kestrane)
  endif()
endif()
