// The template screen the kit started from: a close button, a title and a picture. Its close
// button saves a picture of the screen as "Image_Save.png" in the writable folder.
#pragma once
#include "engine/scene/Layer.h"
#include "shell/kit/SceneKit.h"
#include "engine/scene/Scene.h"

class HelloWorld : public SceneKit::Screen<HelloWorld, engine::Layer> {
public:

    bool init() override;
    /// Draws the scene into a 768 x 1024 picture and saves it.
    void menuCloseCallback(engine::Ref* sender);

};
