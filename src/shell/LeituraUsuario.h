#pragma once
// What the user-maintenance window shows, read from the database: a user row with its
// rights, the employee's name, function and section, the special actions and the companies.
#include "shell/GravacaoUsuario.h"

#include <QString>
#include <vector>

// The user of the usuid as the window edits it (no password); usuid 0 when there is none
// or it is the built-in login.
DadosUsuario LerUsuario(int usuid);

struct DescricaoFuncionario {
    QString nome;      // pardes
    QString funcao;    // funcdes
    QString secao;     // secedes
};
DescricaoFuncionario LerDescricaoFuncionario(int funparcod);

struct AcaoEspecial {
    QString nome;        // privacaodes
    QString definicao;   // privacaodefinicao
};
std::vector<AcaoEspecial> LerAcoesEspeciais();

struct EmpresaSistema {
    int codigo = 0;
    QString razao;      // pardes
    QString fantasia;   // parfan
};
std::vector<EmpresaSistema> LerEmpresasSistema();

// The SELECTs of the window's lookups ("like :0"): users to open (not the built-in one),
// active employees no user other than `usuid` holds, and users other than the employee's
// to copy rights from.
QString SqlBuscaUsuarios();
QString SqlListaFuncionarios(int usuid);
QString SqlListaUsuariosOrigem(int funparcodDestino);
// The origin user of a copy: name and login; empty for a code that is none of the list.
struct UsuarioOrigem {
    QString nome;
    QString login;
};
UsuarioOrigem LerUsuarioOrigem(int usuid, int funparcodDestino);
