target_sources(kelvexa_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Picture.h ${CMAKE_CURRENT_LIST_DIR}/Picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Raster.h ${CMAKE_CURRENT_LIST_DIR}/Raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stamp.h ${CMAKE_CURRENT_LIST_DIR}/Stamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shapes.h ${CMAKE_CURRENT_LIST_DIR}/Shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Overlay.h ${CMAKE_CURRENT_LIST_DIR}/Interaction.h ${CMAKE_CURRENT_LIST_DIR}/Rounding.h
  ${CMAKE_CURRENT_LIST_DIR}/TextNumber.h ${CMAKE_CURRENT_LIST_DIR}/TextNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BmpFast.h ${CMAKE_CURRENT_LIST_DIR}/BmpFast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFile.h ${CMAKE_CURRENT_LIST_DIR}/PictureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileWrite.h ${CMAKE_CURRENT_LIST_DIR}/FileWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloodFill.h ${CMAKE_CURRENT_LIST_DIR}/FloodFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColourName.h ${CMAKE_CURRENT_LIST_DIR}/ColourName.cpp)
target_sources(kelvexa_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PictureView.h ${CMAKE_CURRENT_LIST_DIR}/PictureView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelForm.h ${CMAKE_CURRENT_LIST_DIR}/ModelForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetColours.h ${CMAKE_CURRENT_LIST_DIR}/WidgetColours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaintedAccessible.h ${CMAKE_CURRENT_LIST_DIR}/PaintedAccessible.cpp)
