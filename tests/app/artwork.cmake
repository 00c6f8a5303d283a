kelvexa_test(test_artwork SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_artwork.cpp LIBS kelvexa_core)
