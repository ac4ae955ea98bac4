#pragma once
// The codes typed in a receivable or payable title, checked against their registers before the
// save: the partner (any party for a receivable; a representative, customer, supplier,
// employee or promoter in activity for a payable), the account of the title's side (credit "R"/"E"
// for receivables, debit for payables, shown in the title windows and active), cost centres of
// the company's last level (conf_nivel_maximo_cc, any level while none is set) and charge types.
// A code that fails is refused as its lookup refuses it: 'Código "<label>" inexistente!'.
#include "finance/titles/model/ConexaoServico.h"

#include "framework/search/RotinasCadastroPesquisa.h"

#include <QList>
#include <QString>

enum class TLadoTitulo { Receber, Pagar };

struct TCodigosTitulo {
    int empresa = 0;
    int parceiro = 0;
    int conta = 0;          // 0: none typed (the save's required check names it)
    int centroCusto = 0;    // 0: none typed
    int carteira = 0;       // 0: none typed
    int representante = 0;  // 0: none typed
    QList<int> cobrancas;
    QList<int> centrosRateio;
};


// Raises Excecao with the refusal of the first code that fails.
void ValidarCodigosTitulo(const TConexaoServico &conexao, TLadoTitulo lado, const TCodigosTitulo &codigos);

// Whether each single code exists for the side (the windows describe and list with the same rules).
bool ParceiroValidoTitulo(const TConexaoServico &conexao, TLadoTitulo lado, int parceiro);
bool ContaValidaTitulo(const TConexaoServico &conexao, TLadoTitulo lado, int conta);
bool CentroCustoValidoTitulo(const TConexaoServico &conexao, int empresa, int centroCusto);

// The lowest portfolio code, the default of a new receivable title (0 when there is none).
int CarteiraPadraoTitulo(const TConexaoServico &conexao);

// A field the save requires: 'É obrigatório o preenchimento do campo "<label>"'.
void ExigirCampoTitulo(bool preenchido, const QString &rotulo);

// The system code of a text typed in the other kind of the title windows' code buttons: a partner
// by the digits of its CNPJ/CPF, an account by its accounting code, a cost centre by its code
// (0 when none matches).
int ParceiroPorCNPJCPF(const TConexaoServico &conexao, const QString &texto);
int ContaPorCodigoContabil(const TConexaoServico &conexao, const QString &texto);
int CentroCustoPorCodigo(const TConexaoServico &conexao, const QString &texto);
