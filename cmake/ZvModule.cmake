# One static library per business module; every .cpp/.h below the folder is part of it.
function(zv_module name)
  cmake_parse_arguments(ZV "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ZV_DEPS})
  target_precompile_headers(${name} PRIVATE
    <QtCore/QString> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime>
    <QtWidgets/QWidget> <vector> <string> <memory>)
endfunction()

# One test program per module: every .cpp below the folder, GoogleTest with the shared support.
function(zv_test_module name)
  cmake_parse_arguments(ZV "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE zv_testsupport ${ZV_DEPS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
