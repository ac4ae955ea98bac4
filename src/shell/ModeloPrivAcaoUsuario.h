#pragma once
// Special actions granted per user (`privesp` rows over the named actions of `privacao`).
// Each test runs at the moment it is called: a right granted while the user is logged in
// counts in the windows opened afterwards. Database errors pass to the caller.
#include <QString>

class ModeloPrivAcaoUsuario {
public:
    ModeloPrivAcaoUsuario() = delete;

    // True for the built-in login; otherwise whether the logged user holds the action
    // (the stored name compared without its surrounding blanks).
    static bool PossuiPrivilegio(const QString &acao);

    static bool VisualizarVendaDeOutrasEmpresasCaixa();
    static bool PermiteDesconciliarCxmv();
    static bool PermiteDescontoPvMax();
    static bool AlterarPedidoMapeado();
    static bool AlterarPedidoMontado();
    static bool AlterarDadoGerencialCliente();
    static bool PermitirSelecionarCaixaEfetivacao();
    static bool DesbloquearMotEfetPendente();
    // True for a user who is not a sales representative; a representative needs the action
    // (without it he sees only his own sales).
    static bool VisualizarVendaDeTerceiros();
    static bool AlterarClienteCaixaBalcao();
    static bool AlterarPlpgCaixaBalcao();
    static bool AlterarCobrancaCaixaBalcao();
    static bool AlterarOpnfCaixaBalcao();
    static bool PermitirAlterarCobrancaEfetivacao();
    static bool NaoRecalcularPrecoTrocaPlano();
    static bool PermitirCancelarNF();
    static bool PermitirRenegociarContasReceberAcimaPrazoMaximoCliente();
    static bool PermitirAcessoDadosFolhaPagamento();
    static bool PermitirLancarContasAPagarPendente();
    static bool PermitirAutorizarContasAPagarPendente();
    static bool PermiteEscolherSimNaoAtualizacaoCustoNaEntrada();
    static bool PermitirVerCustoProduto();
};

// The refusal of an invoice cancellation without its action.
inline const QString MensagemSemPermissaoCancelarNF =
    QStringLiteral("Você não possui permissão para cancelar notas fiscais.");

// Whether the logged user holds the action, by its exact stored name; no exception for the
// built-in login (the callers that let it through test it first).
bool PossuiPrivilegioEspecial(const QString &acao);
