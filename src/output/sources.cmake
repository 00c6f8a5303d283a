target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Output.h ${CMAKE_CURRENT_LIST_DIR}/Output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapFiles.h ${CMAKE_CURRENT_LIST_DIR}/MapFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegWriter.h ${CMAKE_CURRENT_LIST_DIR}/JpegWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewZoom.h ${CMAKE_CURRENT_LIST_DIR}/PreviewZoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewModel.h)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PreviewWindow.h ${CMAKE_CURRENT_LIST_DIR}/PreviewWindow.cpp)
# JPEG at full colour resolution; Qt's own writer always subsamples colour.
find_package(JPEG REQUIRED)
target_link_libraries(kelvexa_core PRIVATE JPEG::JPEG)
