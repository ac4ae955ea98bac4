#pragma once
// Another party with the same document (par.parcnpjcpf): the duplicate step of every party
// register's insert, and its blocking form inside the save.
#include "registers/parties/party/PapelParceiro.h"

#include <QString>

struct TParceiroExistente {
    int parcod = 0;        // 0: no party has the document
    QString pardes;
    QString documento;
    bool temPapel = false; // the party already holds the role
    bool existe() const { return parcod > 0; }
};

// The first party (lowest code) with the document, other than the one given; the document is
// compared as stored (ReduzirDocumento). Empty and "*" documents find nothing.
TParceiroExistente ProcurarParceiroDocumento(const QString &documento, const TPapelParceiro &papel, int exceto = 0);

// conf_permite_cpf_repetido of EmpresaAtual is "S".
bool PermiteDocumentoRepetido();
// Whether a party with this document may be inserted beside the existing one: only for a
// role that allows it by configuration, when the company allows it.
bool AceitaSegundoParceiro(const TPapelParceiro &papel);

// The question offering to add the role to the existing party.
QString PerguntaIncluirPapel(const TParceiroExistente &existente);

// Inside the save's transaction of a new party: serialises the saves of one document (a
// transaction-scoped advisory lock) and raises "Registro já Cadastrado!" when another party
// with the document was stored meanwhile and a second one is not allowed.
void TravarDocumentoNovoParceiro(const QString &documento, const TPapelParceiro &papel, int parcod);
