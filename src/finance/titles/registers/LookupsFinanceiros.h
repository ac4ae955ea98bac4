#pragma once
// The catalogue of finance look-ups every finance window uses: for each register the describe
// SELECT (":0" the code) and the list SELECT ("like :0", the code first) with the captions of
// its columns. Only active rows are offered; cost centres only of the company's maximum level.
#include <QString>

struct TLookupFinanceiro {
    QString sqlDescricao;
    QString sqlLista;
};

TLookupFinanceiro LookupFinanTipoCobranca();
TLookupFinanceiro LookupFinanCaixa();        // active boxes of the current company (":1")
TLookupFinanceiro LookupFinanConta();        // active accounts, " - Credito" or " - Debito" after the name
TLookupFinanceiro LookupFinanGrupoConta();
// Centres of exactly the maximum level (the level a number of the company's settings).
TLookupFinanceiro LookupFinanCentroCustoTitulos(int nivelMaximo);
TLookupFinanceiro LookupFinanCarteira();
TLookupFinanceiro LookupFinanContaBalancoGerencial();

// The finance registers' labels of the columns other windows' lists select bare (the cash
// boxes' "N.Cheque", "Agência", "C.Corr", the accounts' "ID", "Código" and group), registered
// for the lists' titles once at start-up.
void RegistrarTitulosColunasFinanceiros();
