# How the modules are built. Build cost is dominated by the Qt headers, so:
#  - every unit is compiled in unity batches (CMAKE_UNITY_BUILD, set at the top), so the
#    headers are parsed once per batch instead of once per file;
#  - one precompiled header is built once for all product modules (zv_pch) and one for all
#    test programs (zv_pch_teste), and every target reuses it (REUSE_FROM). A target that
#    reuses a header must be compiled with the same definitions and options, which holds
#    because every module links the framework (and so the same Qt modules).

# The headers most units include, in the product's precompiled header.
set(ZV_PCH_PRODUTO
  <memory> <vector> <functional> <algorithm> <optional> <utility> <string> <map>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QVariant> <QtCore/QVariantList>
  <QtCore/QHash> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QObject> <QtCore/QPointer>
  <QtCore/QTimer> <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QRegularExpression>
  <QtCore/QUrl> <QtCore/QByteArray> <QtCore/QCoreApplication>
  <QtGui/QColor> <QtGui/QKeyEvent> <QtGui/QPainter>
  <QtWidgets/QWidget> <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QFrame>
  <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit> <QtWidgets/QTextEdit>
  <QtWidgets/QComboBox> <QtWidgets/QCheckBox> <QtWidgets/QRadioButton> <QtWidgets/QDateEdit>
  <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QAbstractButton>
  <QtWidgets/QTableView> <QtWidgets/QHeaderView> <QtWidgets/QTabWidget> <QtWidgets/QGroupBox>
  <QtWidgets/QScrollArea> <QtWidgets/QToolBar>
  <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QFormLayout> <QtWidgets/QGridLayout>)
# ... and in the tests' one, with GoogleTest and Qt Test.
set(ZV_PCH_TESTE ${ZV_PCH_PRODUTO} <gtest/gtest.h> <QtTest/QTest> <QtCore/QTemporaryDir>)

set(ZV_QT_PRODUTO Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Network Qt6::PrintSupport)

# The two targets that own the precompiled headers: libraries of one empty unit each, linked
# to what a product module (or a test program) links, so their flags are the ones that reuse them.
function(zv_pch_alvos)
  file(WRITE ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp "// the unit that builds the shared precompiled header\n")
  add_library(zv_pch STATIC ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp)
  target_link_libraries(zv_pch PUBLIC ${ZV_QT_PRODUTO} PostgreSQL::PostgreSQL)
  target_precompile_headers(zv_pch PRIVATE ${ZV_PCH_PRODUTO})
  set_target_properties(zv_pch PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
endfunction()

# The tests' one, made in tests/ where every test program is defined (see zv_test_module).
function(zv_pch_teste)
  add_library(zv_pch_teste STATIC ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp)
  target_link_libraries(zv_pch_teste PUBLIC ${ZV_QT_PRODUTO} PostgreSQL::PostgreSQL Qt6::Test GTest::gtest)
  target_precompile_headers(zv_pch_teste PRIVATE ${ZV_PCH_TESTE})
  set_target_properties(zv_pch_teste PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
endfunction()

# One static library per business module; every .cpp/.h below the folder is part of it.
function(zv_module name)
  cmake_parse_arguments(ZV "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ZV_DEPS})
  target_precompile_headers(${name} REUSE_FROM zv_pch)
endfunction()

# Reuse of the product's precompiled header by a program outside the modules (the program,
# the benchmarks).
function(zv_usar_pch name)
  target_precompile_headers(${name} REUSE_FROM zv_pch)
endfunction()

# One test program per module: every .cpp below its folder of tests/, GoogleTest with the
# shared support. Called from tests/CMakeLists.txt only.
function(zv_test_module name pasta)
  cmake_parse_arguments(ZV "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pasta}/*.cpp)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE zv_testsupport ${ZV_DEPS})
  target_precompile_headers(${name} REUSE_FROM zv_pch_teste)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
