#pragma once
// The support desk's windows in the dispatcher ("frmapoio").
void RegistrarRotinasApoio();
