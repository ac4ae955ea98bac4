#pragma once
// Prospects: customers of sales area 1 with which the company never did business (no invoice,
// sales order, purchase order, receivable or payable, finance document), computed at every
// selection. Their removal runs as one transaction: each checked prospect is checked again
// under a lock on its customer row; one with a valid CPF/CNPJ is made inactive, any other loses
// its visits (with their comments), its customer row and child rows, and its party is made
// inactive (a party is never deleted). One that is no longer a prospect is left untouched.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

enum class TFaixaAnimaisProspect { MaiorIgual = 0, Inferior = 1, Entre = 2 };
enum class TTipoPessoaProspect { Todos = 0, CPF = 1, CNPJ = 2 };

// "Ordenar por" of the prospect list, in the window's order.
QStringList OrdensProspect();

struct TFiltroProspect {
    QString cliente, vendedor, vendedorAlternativo, municipio, uf, grupo, localidade, ramo;   // typed
    bool enderecoEntrega = false;   // the municipality and state of the delivery address
    bool qualquerData = true;       // registration date
    QDate de, ate;
    TFaixaAnimaisProspect faixaAnimais = TFaixaAnimaisProspect::MaiorIgual;
    QString animaisDe, animaisAte;
    TTipoPessoaProspect tipoPessoa = TTipoPessoaProspect::Todos;
    int ordem = 1;   // OrdensProspect(): "Razão"
    bool decrescente = false;
    QString limite = QStringLiteral("1000");
    QString busca;       // "Busca Avançada": the typed text anywhere in the "Campo"
    int campoBusca = 0;  // "Razão", "Fantasia", "CNPJ/CPF"
};

// The prospect list (check column "check" blank). Codes that are not whole numbers, a state
// that is not two letters are refused (Excecao).
TFiltroSQL SQLSelecaoProspect(const TFiltroProspect &f);

// The performed visits of a prospect (":0"), newest first.
QString SQLVisitasProspect();

struct TProspectMarcado {
    int codigo = 0;
    QString nome;
    QString documento;   // parcnpjcpf as listed
};

struct TResultadoExclusaoProspect {
    int inativados = 0;   // a valid document: the party made inactive
    int excluidos = 0;    // the customer removed, the party made inactive
    QList<TProspectMarcado> mantidos;   // no longer prospects when removed: untouched
};

// Whether the document (digits and letters only) is a valid CPF (11 or fewer) or CNPJ.
bool DocumentoValidoProspect(const QString &documento);

// Removes the checked prospects in one transaction owned by dono; any failure rolls all back
// and raises a message naming the prospect.
TResultadoExclusaoProspect ExcluirProspects(const void *dono, const QList<TProspectMarcado> &prospects,
                                            const std::function<void(int)> &progresso = {});
