# The widget nodes and their actions: fonts and labels, menus, draw nodes, progress timers,
# motion streaks, scroll views and frame animations. They draw through engine_render's
# textures, so they live in that library.
target_sources(engine_render PRIVATE
  Font.cpp
  ../scene/Label.cpp
  ../scene/Menu.cpp
  ../scene/MenuItem.cpp
  ../scene/DrawNode.cpp
  ../scene/ProgressTimer.cpp
  ../scene/MotionStreak.cpp
  ../scene/ScrollView.cpp
  ../actions/Animation.cpp
  ../actions/Animate.cpp
  ../actions/ProgressTo.cpp)
