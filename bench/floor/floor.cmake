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

# The fair floor (fairfloorwindow.h): the benchmarks' build only, with the
# program's compiled translations built in as the program has them.
if(TOLVENAR_BENCH)
    add_library(tolvenar_fair_floor_window STATIC ${_floor}/fairfloorwindow.h ${_floor}/fairfloorwindow.cpp)
    target_include_directories(tolvenar_fair_floor_window PUBLIC ${PROJECT_SOURCE_DIR}/bench PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tolvenar_fair_floor_window PUBLIC Qt6::Widgets PRIVATE tolvenar_flags)
    set(_qm)
    foreach(_language ${TOLVENAR_LANGUAGES})
        list(APPEND _qm ${PROJECT_BINARY_DIR}/src/ui/tolvenar_${_language}.qm)
    endforeach()
    set_source_files_properties(${_qm} PROPERTIES GENERATED TRUE)
    qt_add_resources(tolvenar_fair_floor_window fair_floor_translations PREFIX /i18n
                     BASE ${PROJECT_BINARY_DIR}/src/ui FILES ${_qm})
    # Built once the program's library is, which carries them: the target
    # that compiles them has another name from Qt 6.7 on.
    add_dependencies(tolvenar_fair_floor_window tolvenar_ui)
    qt_add_executable(fair_floor WIN32 ${_floor}/main.cpp)
    target_compile_definitions(fair_floor PRIVATE FAIR_FLOOR)
    target_link_libraries(fair_floor PRIVATE tolvenar_fair_floor_window tolvenar_flags)
endif()
