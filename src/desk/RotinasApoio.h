#pragma once
// The windows of the desk in the dispatcher ("frmapoio", "formpvcb", "formvendfut", "formfa").
void RegistrarRotinasApoio();
