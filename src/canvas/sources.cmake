target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScrollBar.h ${CMAKE_CURRENT_LIST_DIR}/MapCanvas.h ${CMAKE_CURRENT_LIST_DIR}/MapCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UndoRing.h ${CMAKE_CURRENT_LIST_DIR}/UndoRing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SizeDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/SizeDialogModel.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SizeDialog.h ${CMAKE_CURRENT_LIST_DIR}/SizeDialog.cpp)
