target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Catalog.h
  ${CMAKE_CURRENT_LIST_DIR}/PieceTable.h ${CMAKE_CURRENT_LIST_DIR}/PieceTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Palette.h ${CMAKE_CURRENT_LIST_DIR}/Palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserIconStore.h ${CMAKE_CURRENT_LIST_DIR}/UserIconStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconMenus.h ${CMAKE_CURRENT_LIST_DIR}/IconMenus.cpp)
