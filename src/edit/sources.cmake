target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.h ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/EditSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawCommands.h ${CMAKE_CURRENT_LIST_DIR}/DrawCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/LineDialogModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/PaintDialogModel.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LineDialog.h ${CMAKE_CURRENT_LIST_DIR}/LineDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintDialog.h ${CMAKE_CURRENT_LIST_DIR}/PaintDialog.cpp)
