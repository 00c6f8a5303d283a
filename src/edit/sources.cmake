target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.h ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/EditSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.h ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/LabelDialogModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelCommands.h ${CMAKE_CURRENT_LIST_DIR}/LabelCommands.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LabelDialog.h ${CMAKE_CURRENT_LIST_DIR}/LabelDialog.cpp)
