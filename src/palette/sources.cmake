target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Palette.h ${CMAKE_CURRENT_LIST_DIR}/Palette.cpp)
