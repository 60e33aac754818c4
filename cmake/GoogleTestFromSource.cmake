# Debian ships GoogleTest's sources. Each preset compiles them for itself: there is no Windows build to link against,
# and TSan must see all of a program.

find_path(QM_GOOGLETEST_DIR googletest/src/gtest-all.cc PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_package(Threads REQUIRED)

add_library(qm_googletest STATIC ${QM_GOOGLETEST_DIR}/googletest/src/gtest-all.cc)
target_include_directories(qm_googletest SYSTEM PUBLIC ${QM_GOOGLETEST_DIR}/googletest/include)
target_include_directories(qm_googletest PRIVATE ${QM_GOOGLETEST_DIR}/googletest)
target_link_libraries(qm_googletest PUBLIC Threads::Threads)
set_target_properties(qm_googletest PROPERTIES CXX_EXTENSIONS ON)
