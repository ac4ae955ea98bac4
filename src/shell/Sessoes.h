#pragma once
// Session rows of usuonline.
// Removes the logged user's session row of the current company.
void RemoverSessaoAtual();
