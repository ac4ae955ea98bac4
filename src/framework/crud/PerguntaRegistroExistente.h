#pragma once
// "Registro já existente. O que deseja fazer?": "mrAlterar", "mrExcluir" (after a confirmed
// "Tem certeza que deseja excluir?") or "mrCancelar".
#include <QString>

QString PerguntarRegistroExistente();
