/*
 * Ties core component classes to text names, a parent type and the members reachable by name, all
 * through one registry passed in by the caller.
 */
#include "core/register.h"

#include "core/DestoryByTime.h"
#include "core/DestroyByTime.h"
#include "core/DontDestoryGO.h"
#include "core/EnableIosAndroid.h"
#include "core/HideChild.h"
#include "core/LimitExec.h"
#include "core/MyEditorScriptCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterCore(sea::TypeRegistry& r) {
    // Singleton's TypeName() reads this name back, so a created instance sits on a node called
    // "(singleton) LimitExec".
    r.Add<LimitExec, sea::Component>("LimitExec");
    r.Add<DontDestoryGO, sea::Component>("DontDestoryGO").Field("keyName", &DontDestoryGO::keyName);
    r.Add<DestroyByTime, sea::Component>("DestroyByTime")
        .Field("time", &DestroyByTime::time)
        .Method("DestorySelf", &DestroyByTime::DestorySelf);
    // A separate type from DestroyByTime, spelled differently; it names that one as its parent, so
    // it is added after it and lists no members here.
    r.Add<DestoryByTime, DestroyByTime>("DestoryByTime");
    r.Add<EnableIosAndroid, sea::Component>("EnableIosAndroid")
        .Field("iosItems", &EnableIosAndroid::iosItems)
        .Field("androidItems", &EnableIosAndroid::androidItems);
    r.Add<HideChild, sea::Component>("HideChild").Method("FadeChildren", &HideChild::FadeChildren);
    r.Add<MyEditorScriptCtrl, sea::Component>("MyEditorScriptCtrl")
        .Field("isPlayOnEditor", &MyEditorScriptCtrl::isPlayOnEditor)
        .Field("finEvent", &MyEditorScriptCtrl::finEvent)
        .Method("Play", &MyEditorScriptCtrl::Play)
        .Method("Finish", &MyEditorScriptCtrl::Finish);
}

}  // namespace seaside
