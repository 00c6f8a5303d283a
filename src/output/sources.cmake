target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Output.h ${CMAKE_CURRENT_LIST_DIR}/Output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapFiles.h ${CMAKE_CURRENT_LIST_DIR}/MapFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Recovery.h ${CMAKE_CURRENT_LIST_DIR}/Recovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegWriter.h ${CMAKE_CURRENT_LIST_DIR}/JpegWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewZoom.h ${CMAKE_CURRENT_LIST_DIR}/PreviewZoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewModel.h)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PreviewWindow.h ${CMAKE_CURRENT_LIST_DIR}/PreviewWindow.cpp)
# JPEG at full colour resolution; Qt's own writer always subsamples colour.
find_package(JPEG REQUIRED)
target_link_libraries(kelvexa_core PRIVATE JPEG::JPEG)
target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrintDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/PrintDialogModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Printing.h ${CMAKE_CURRENT_LIST_DIR}/Printing.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrintDialog.h ${CMAKE_CURRENT_LIST_DIR}/PrintDialog.cpp)
# Jobs go to the print system directly: Qt's own path drops the scheduler's
# refusals, and a refused job must not look printed.
find_package(Cups REQUIRED)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PrintQueue.h ${CMAKE_CURRENT_LIST_DIR}/PrintQueue.cpp)
# Its headers only: the library is opened at the first print (PrintQueue.cpp).
target_include_directories(kelvexa_ui PRIVATE $<TARGET_PROPERTY:Cups::Cups,INTERFACE_INCLUDE_DIRECTORIES>)
