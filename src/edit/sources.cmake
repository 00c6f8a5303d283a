target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.h ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/EditContext.h ${CMAKE_CURRENT_LIST_DIR}/EditSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/CellCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/RangeCommands.cpp)
