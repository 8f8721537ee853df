#pragma once
// Selectors: "target object + member callback" pointer types and the macros that make them.

namespace engine {

class Ref;
class Node;

/// A scheduled callback; `dt` is the time in seconds since its previous call
/// (or since it was scheduled).
using SEL_SCHEDULE = void (Ref::*)(float dt);
/// A call-function action's callback without arguments.
using SEL_CallFunc = void (Ref::*)();
/// A call-function action's callback given the node that runs the action.
using SEL_CallFuncN = void (Ref::*)(Node* node);
/// A call-function action's callback given the node and the action's data pointer.
using SEL_CallFuncND = void (Ref::*)(Node* node, void* data);
/// A menu or control callback given the object that sent it.
using SEL_MenuHandler = void (Ref::*)(Ref* sender);

} // namespace engine

// Each macro turns `&Class::method` into the engine's pointer type. Class must
// derive from engine::Ref through a single, non-virtual path.
#define schedule_selector(SEL) static_cast<engine::SEL_SCHEDULE>(&SEL)
#define callfunc_selector(SEL) static_cast<engine::SEL_CallFunc>(&SEL)
#define callfuncN_selector(SEL) static_cast<engine::SEL_CallFuncN>(&SEL)
#define callfuncND_selector(SEL) static_cast<engine::SEL_CallFuncND>(&SEL)
#define menu_selector(SEL) static_cast<engine::SEL_MenuHandler>(&SEL)
