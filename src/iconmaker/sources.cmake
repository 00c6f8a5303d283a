target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IconColours.h ${CMAKE_CURRENT_LIST_DIR}/IconColours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconTools.h ${CMAKE_CURRENT_LIST_DIR}/IconTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconEditor.h ${CMAKE_CURRENT_LIST_DIR}/IconEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconFile.h ${CMAKE_CURRENT_LIST_DIR}/IconFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconMaker.h ${CMAKE_CURRENT_LIST_DIR}/IconMaker.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IconMakerPictures.h
  ${CMAKE_CURRENT_LIST_DIR}/IconMakerWindow.h ${CMAKE_CURRENT_LIST_DIR}/IconMakerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconMakerAccessible.h ${CMAKE_CURRENT_LIST_DIR}/IconMakerAccessible.cpp)
