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

# --- kestrane_battle goes here: library from src/battle/*.cpp, linking kestrane_engine and
# --- kestrane_platform; its tests (tests/battle/*.cpp) like platform_tests below.

# --- kestrane_frontend goes here: library from src/frontend/*.cpp, linking kestrane_battle.

# --- The game binary `kestrane` goes here (make run starts build/kestrane in build/data).

# Platform tests, headless on the offscreen platform.
file(GLOB platform_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/*.cpp)
if(platform_test_srcs)
  add_executable(platform_tests ${platform_test_srcs})
  target_include_directories(platform_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(platform_tests PRIVATE kestrane_platform Qt6::Test GTest::gtest)
  gtest_discover_tests(platform_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=30000")
endif()
