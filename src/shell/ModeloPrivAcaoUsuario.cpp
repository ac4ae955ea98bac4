/*
 * Answers whether the logged user may perform a named special action, by looking for a privesp row
 * that pairs the action with ParceiroUsuarioLogado. The named questions pass a fixed action text
 * to PossuiPrivilegio, which first lets the Zorvane user through; the sales visibility question
 * also depends on the rca table. The free function at the end asks the table directly, without
 * that shortcut. Nothing is cached here, so each question that reaches the table queries it again.
 */
#include "shell/ModeloPrivAcaoUsuario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

bool ModeloPrivAcaoUsuario::PossuiPrivilegio(const QString &acao)
{
    // Decided before the query, so this user needs no rows in privesp.
    if (EhUsuarioZorvane()) return true;
    // Only the stored action is trimmed; the text passed in must carry no outer spaces and match
    // in letter case. The row's existence is the whole answer.
    return ExisteRegistro(QStringLiteral("select privespusucod from privesp where trim(privespacao) = :0 and privespusucod = :1"),
                          {acao, ParceiroUsuarioLogado});
}

// The restriction concerns only users registered in rca: a user without a row there sees others'
// sales with no privilege at all, while one with a row needs VISUALIZAR_VENDA_DE_TERCEIROS or to
// be the Zorvane user.
bool ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()
{
    if (!ExisteRegistro(QStringLiteral("select rcaparcod from rca where rcaparcod =:0"), ParceiroUsuarioLogado)) return true;
    return PossuiPrivilegio(QStringLiteral("VISUALIZAR_VENDA_DE_TERCEIROS"));
}

// The action text here and in the questions below is the key stored in privesp; changing a letter
// of it would stop existing grants from matching.
bool ModeloPrivAcaoUsuario::VisualizarVendaDeOutrasEmpresasCaixa() { return PossuiPrivilegio(QStringLiteral("VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA")); }
bool ModeloPrivAcaoUsuario::PermiteDesconciliarCxmv() { return PossuiPrivilegio(QStringLiteral("PERMITE_DESCONCILIAR_CXMV")); }
bool ModeloPrivAcaoUsuario::PermiteDescontoPvMax() { return PossuiPrivilegio(QStringLiteral("PERMITE_DESCONTO_PV_MAX")); }
bool ModeloPrivAcaoUsuario::AlterarPedidoMapeado() { return PossuiPrivilegio(QStringLiteral("ALTERAR_PEDIDO_MAPEADO")); }
bool ModeloPrivAcaoUsuario::AlterarPedidoMontado() { return PossuiPrivilegio(QStringLiteral("ALTERAR_PEDIDO_MONTADO")); }
bool ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente() { return PossuiPrivilegio(QStringLiteral("ALTERAR_DADO_GERENCIAL_CLIENTE")); }
bool ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao() { return PossuiPrivilegio(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_EFETIVACAO")); }
bool ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente() { return PossuiPrivilegio(QStringLiteral("DESBLOQUEAR_MOT_EFET_PENDENTE")); }
bool ModeloPrivAcaoUsuario::AlterarClienteCaixaBalcao() { return PossuiPrivilegio(QStringLiteral("ALTERAR_CLIENTE_CAIXA_BALCAO")); }
bool ModeloPrivAcaoUsuario::AlterarPlpgCaixaBalcao() { return PossuiPrivilegio(QStringLiteral("ALTERAR_PLPG_CAIXA_BALCAO")); }
bool ModeloPrivAcaoUsuario::AlterarCobrancaCaixaBalcao() { return PossuiPrivilegio(QStringLiteral("ALTERAR_COBRANCA_CAIXA_BALCAO")); }
bool ModeloPrivAcaoUsuario::AlterarOpnfCaixaBalcao() { return PossuiPrivilegio(QStringLiteral("ALTERAR_OPNF_CAIXA_BALCAO")); }
bool ModeloPrivAcaoUsuario::PermitirAlterarCobrancaEfetivacao() { return PossuiPrivilegio(QStringLiteral("PERMITIR_ALTERAR_COBRANCA_EFETIVACAO")); }
bool ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano() { return PossuiPrivilegio(QStringLiteral("NAO_RECALCULAR_PRECO_TROCA_PLANO")); }
bool ModeloPrivAcaoUsuario::PermitirCancelarNF() { return PossuiPrivilegio(QStringLiteral("PERMITIR_CANCELAR_NF")); }
bool ModeloPrivAcaoUsuario::PermitirRenegociarContasReceberAcimaPrazoMaximoCliente() { return PossuiPrivilegio(QStringLiteral("PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE")); }
bool ModeloPrivAcaoUsuario::PermitirAcessoDadosFolhaPagamento() { return PossuiPrivilegio(QStringLiteral("PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO")); }
bool ModeloPrivAcaoUsuario::PermitirLancarContasAPagarPendente() { return PossuiPrivilegio(QStringLiteral("PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE")); }
bool ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente() { return PossuiPrivilegio(QStringLiteral("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE")); }
bool ModeloPrivAcaoUsuario::PermiteEscolherSimNaoAtualizacaoCustoNaEntrada() { return PossuiPrivilegio(QStringLiteral("PERMITE_ESCOLHER_SIM_NAO_ATUALIZACAO_CUSTO_NA_ENTRADA")); }
bool ModeloPrivAcaoUsuario::PermitirVerCustoProduto() { return PossuiPrivilegio(QStringLiteral("PERMITIR_VER_CUSTO_PRODUTO")); }

// Differs from the member PossuiPrivilegio in two ways: the Zorvane user gets true only with a row
// of their own, and privespacao is compared without trim. Swapping one for the other can therefore
// change the answer for the same user and action.
bool PossuiPrivilegioEspecial(const QString &acao)
{
    return ExisteRegistro(QStringLiteral("select privespusucod from privesp where privespacao = :0 and privespusucod = :1"),
                          {acao, ParceiroUsuarioLogado});
}
