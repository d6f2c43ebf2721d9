/*
 * Sends one configured message on the first frame; registering the field lets scene data fill it.
 */
#include "shell/MyGameStart.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void MyGameStart::OnFirstFrame() {
    myMessage.SendMessage();
}

void MyGameStart::Register(sea::TypeRegistry& r) {
    r.Add<MyGameStart, sea::Component>("MyGameStart").Field("myMessage", &MyGameStart::myMessage);
}

}  // namespace seaside
