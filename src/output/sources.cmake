target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Output.h ${CMAKE_CURRENT_LIST_DIR}/stubs.cpp)
