#pragma once
// The reverse mappings of a supplier, read at goods entry from the supplier's invoice XML:
// per company and supplier, the code written on the supplier's invoice (the outgoing side)
// maps to the code the company enters. One outgoing code has one entry code per company and
// supplier (the tables' primary keys). Three layouts: CFOP, CST of PIS/COFINS and CST of IPI.
#include "framework/data/AtualizacaoSQL.h"

#include <QString>

class TDataSet;

struct TLayoutMapeamento {
    QString nome;              // dataset name: "QueryCFOP_Reverso"
    QString tabela;            // "cfop_reverso"
    QString campoEmpresa;      // "cfoprevempparcod"
    QString campoFornecedor;   // "cfoprevforparcod"
    QString campoSaida;        // "cfoprevcfopcod": the code on the supplier's invoice
    QString campoEntrada;      // "cfoprevcfopcodreverso": the code the company enters
    bool textual = false;      // codes are texts (CST) or integers (CFOP)
    QString descricaoSaida;    // display column of the outgoing code's description
    QString descricaoEntrada;  // display column of the entry code's description
    QString sqlDescricao;      // ":0" a code -> its description (":1" the company, for the CST of PIS/COFINS)
    QString mensagemSaida;     // the outgoing code is missing
    QString mensagemEntrada;   // the entry code is missing
};

const TLayoutMapeamento &LayoutCFOPReverso();
const TLayoutMapeamento &LayoutCSTReverso();
const TLayoutMapeamento &LayoutCSTIPIReverso();

// The list of the mappings of ":0" the company and ":1" the supplier, with both descriptions.
QString SelecaoMapeamento(const TLayoutMapeamento &l);
// Insert of the four columns; update and delete by company, supplier and outgoing code.
TAtualizacaoSQL AtualizacaoMapeamento(const TLayoutMapeamento &l);
// Description of a code (empty when unknown).
QString DescricaoCodigoMapeamento(const TLayoutMapeamento &l, const QString &codigo);

// Makes the row of the outgoing code current; false (and no move) when the list has none.
bool LocalizarMapeamento(TDataSet &ds, const TLayoutMapeamento &l, const QString &saida);

enum class TInclusaoMapeamento {
    FaltaSaida,        // mensagemSaida, focus on the outgoing code
    FaltaEntrada,      // mensagemEntrada, focus on the entry code
    ForaDeEdicao,      // the supplier is not being inserted or altered: nothing changes
    Incluida,          // a new row
    Alterada,          // the row of that outgoing code now maps to the new entry code
};
// Writes the pair into the list (posted into its cache): the row of the outgoing code is
// replaced, otherwise a row is added with the company and the supplier (0 before its first save).
TInclusaoMapeamento IncluirMapeamento(TDataSet &ds, const TLayoutMapeamento &l, bool fornecedorEmEdicao, int empresa,
                                      int fornecedor, const QString &saida, const QString &entrada);
