# The floor: the least Qt Widgets program with the main window's controls at
# their design places and nothing else of the program's, a GUI program like
# ours. The benchmarks' build includes this, and so does the Windows build
# without them, for bench/wine_startup.sh.
set(_floor ${PROJECT_SOURCE_DIR}/bench/floor)
add_library(tolvenar_floor_window STATIC ${_floor}/floorwindow.h ${_floor}/floorwindow.cpp)
target_include_directories(tolvenar_floor_window PUBLIC ${PROJECT_SOURCE_DIR}/bench PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tolvenar_floor_window PUBLIC Qt6::Widgets PRIVATE tolvenar_flags)
qt_add_executable(floor WIN32 ${_floor}/main.cpp)
target_link_libraries(floor PRIVATE tolvenar_floor_window tolvenar_flags)
