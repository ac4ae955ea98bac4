#pragma once
// The support desk's windows in the dispatcher ("frmapoio", "formvendfut", "formfa").
void RegistrarRotinasApoio();
