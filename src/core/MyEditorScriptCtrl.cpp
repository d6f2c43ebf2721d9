/*
 * Acts as soon as the component is created; with isPlayOnEditor false the node is left as it is.
 */
#include "core/MyEditorScriptCtrl.h"

namespace seaside {

void MyEditorScriptCtrl::OnCreated() {
    if (isPlayOnEditor) GetNode().SetActive(false);
}

}  // namespace seaside
