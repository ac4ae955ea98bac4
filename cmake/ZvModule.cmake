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

# A target that owns a shared precompiled header: a library of one empty unit, linked to what
# the targets that reuse the header link, so its flags are theirs. zv_pch (the modules' one) is
# made at the top, zv_pch_teste (the tests' one) in tests/.
function(zv_pch_alvo name)
  cmake_parse_arguments(ZV "" "" "CABECALHOS;DEPS" ${ARGN})
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp)
    file(WRITE ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp "// the unit that builds a shared precompiled header\n")
  endif()
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/zv_pch_vazio.cpp)
  target_link_libraries(${name} PUBLIC ${ZV_QT_PRODUTO} PostgreSQL::PostgreSQL ${ZV_DEPS})
  target_precompile_headers(${name} PRIVATE ${ZV_CABECALHOS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
endfunction()

# One static library per business module; every .cpp/.h below the folder is part of it.
function(zv_module name)
  cmake_parse_arguments(ZV "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ZV_DEPS})
  zv_usar_pch(${name})
endfunction()

# Reuse of the modules' precompiled header (by a module, the program, the benchmarks).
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
