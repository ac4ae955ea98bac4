#pragma once
// The code cells of the settlement grids (documents and instalments): charge type, bank,
// account and cost centre, each with its describe and list statement, bound to a column of a
// TCriadorLookupGrid.
#include <QString>
#include <QVariantList>

class TCampo;
class TCriadorLookupGrid;

enum TCodigoEfetivacao { CodigoCobranca, CodigoBanco, CodigoConta, CodigoCentroCusto };

// Kind 1 describes (":0" the code), kind 2 lists ("like :0"). Accounts with status other than
// "I"; cost centres of the level conf_nivel_maximo_cc of the company bound as ":1".
QString SQLPesquisaCodigoEfetivacao(TCodigoEfetivacao codigo, int tipo);
// The values bound after the code (":1", ...): the current company for cost centres.
QVariantList ParametrosPesquisaCodigoEfetivacao(TCodigoEfetivacao codigo);

// The grid column `coluna` describes its code into `destino`.
void AdicionarPesquisaCodigoEfetivacao(TCriadorLookupGrid &lookup, int coluna, TCampo &destino, TCodigoEfetivacao codigo);
