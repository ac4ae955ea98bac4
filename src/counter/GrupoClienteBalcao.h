#pragma once
// "Análise do Cliente" without its window: the titles of the customer's whole group overdue by
// at least the company's tolerated days, and the block of every customer of the group.
#include "counter/ConsultasPVBalcao.h"

#include <QString>
#include <vector>

struct TTituloGrupoCliente {
    int cliente = 0;
    QString nome;                   // pardes
    bool bloqueado = false;         // clibloq "S" (painted red)
    QString observacaoBloqueio;     // clibloqobs
    TLinhaExtratoBalcao titulo;     // dates, status, kind, value, delay, interest, bank
};

struct TPendenciasGrupoCliente {
    int grupo = 0;                  // cg_codigo, 0 when the customer has none
    QString descricao;              // cg_descricao
    std::vector<TTituloGrupoCliente> titulos;   // by due date
    bool PossuiPendencias() const { return !titulos.empty(); }
    // The note proposed for the block: 'Cliente bloqueado devido à pendência financeira no
    // grupo: "code - description"'.
    QString ObservacaoBloqueio() const;
};

// The open titles ("AN", "LA", "DD", "DR", "RE", "EP", "PT") of every customer of the customer's
// group overdue by at least confdiasatraso of the company. A customer without group has none.
TPendenciasGrupoCliente CarregarPendenciasGrupoCliente(int cliente, int empresa);
// confbloqgrupocliente "S": the block button is enabled.
bool BloqueioGrupoClienteHabilitado(int empresa);
// Every customer of the group becomes blocked ("S") with the note, in one statement.
void BloquearGrupoCliente(int grupo, const QString &observacao);
