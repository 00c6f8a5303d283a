target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Editor.h ${CMAKE_CURRENT_LIST_DIR}/Editor.cpp ${CMAKE_CURRENT_LIST_DIR}/Step.h
  ${CMAKE_CURRENT_LIST_DIR}/StartUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layout.h ${CMAKE_CURRENT_LIST_DIR}/Layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toolbar.h ${CMAKE_CURRENT_LIST_DIR}/Toolbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardMap.h ${CMAKE_CURRENT_LIST_DIR}/KeyboardMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapMenus.h ${CMAKE_CURRENT_LIST_DIR}/MapMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyText.h ${CMAKE_CURRENT_LIST_DIR}/KeyText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDrop.h ${CMAKE_CURRENT_LIST_DIR}/FileDrop.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.h ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtInteraction.h ${CMAKE_CURRENT_LIST_DIR}/QtInteraction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyTextServer.h ${CMAKE_CURRENT_LIST_DIR}/KeyTextServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExitSignals.h ${CMAKE_CURRENT_LIST_DIR}/ExitSignals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArtworkSprite.h
  ${CMAKE_CURRENT_LIST_DIR}/ArtworkCache.h ${CMAKE_CURRENT_LIST_DIR}/ArtworkCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiLanguage.h ${CMAKE_CURRENT_LIST_DIR}/UiLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainAccessible.h ${CMAKE_CURRENT_LIST_DIR}/MainAccessible.cpp)
