/*
 * Checks the per-user special rights: a grant is a row in privesp, and each function of
 * ModeloPrivAcaoUsuario must answer for its own action name and the user held in the session
 * globals. SetUp makes partner 22 the logged-in user, conceder() writes his grants, and the tests
 * then call the functions directly. The kAcoes table pairs names with functions, so one loop can
 * test each against the others. The remaining tests cover the built-in login, names stored with
 * blanks and the rule that applies to representatives alone.
 */
#include "BaseLogin.h"

#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

using Teste = bool (*)();
// Pairs an action name as stored in the database with the static function that must test it; a
// wrong pairing fails in the cross-check below.
struct Acao {
    const char *nome;
    Teste teste;
};

// Every class function with the action it tests (the representative's view is apart).
const Acao kAcoes[] = {
    {"VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA", &ModeloPrivAcaoUsuario::VisualizarVendaDeOutrasEmpresasCaixa},
    {"PERMITE_DESCONCILIAR_CXMV", &ModeloPrivAcaoUsuario::PermiteDesconciliarCxmv},
    {"PERMITE_DESCONTO_PV_MAX", &ModeloPrivAcaoUsuario::PermiteDescontoPvMax},
    {"ALTERAR_PEDIDO_MAPEADO", &ModeloPrivAcaoUsuario::AlterarPedidoMapeado},
    {"ALTERAR_PEDIDO_MONTADO", &ModeloPrivAcaoUsuario::AlterarPedidoMontado},
    {"ALTERAR_DADO_GERENCIAL_CLIENTE", &ModeloPrivAcaoUsuario::AlterarDadoGerencialCliente},
    {"PERMITIR_SELECIONAR_CAIXA_EFETIVACAO", &ModeloPrivAcaoUsuario::PermitirSelecionarCaixaEfetivacao},
    {"DESBLOQUEAR_MOT_EFET_PENDENTE", &ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente},
    {"ALTERAR_CLIENTE_CAIXA_BALCAO", &ModeloPrivAcaoUsuario::AlterarClienteCaixaBalcao},
    {"ALTERAR_PLPG_CAIXA_BALCAO", &ModeloPrivAcaoUsuario::AlterarPlpgCaixaBalcao},
    {"ALTERAR_COBRANCA_CAIXA_BALCAO", &ModeloPrivAcaoUsuario::AlterarCobrancaCaixaBalcao},
    {"ALTERAR_OPNF_CAIXA_BALCAO", &ModeloPrivAcaoUsuario::AlterarOpnfCaixaBalcao},
    {"PERMITIR_ALTERAR_COBRANCA_EFETIVACAO", &ModeloPrivAcaoUsuario::PermitirAlterarCobrancaEfetivacao},
    {"NAO_RECALCULAR_PRECO_TROCA_PLANO", &ModeloPrivAcaoUsuario::NaoRecalcularPrecoTrocaPlano},
    {"PERMITIR_CANCELAR_NF", &ModeloPrivAcaoUsuario::PermitirCancelarNF},
    {"PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE",
     &ModeloPrivAcaoUsuario::PermitirRenegociarContasReceberAcimaPrazoMaximoCliente},
    {"PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO", &ModeloPrivAcaoUsuario::PermitirAcessoDadosFolhaPagamento},
    {"PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE", &ModeloPrivAcaoUsuario::PermitirLancarContasAPagarPendente},
    {"PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE", &ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente},
    {"PERMITE_ESCOLHER_SIM_NAO_ATUALIZACAO_CUSTO_NA_ENTRADA", &ModeloPrivAcaoUsuario::PermiteEscolherSimNaoAtualizacaoCustoNaEntrada},
    {"PERMITIR_VER_CUSTO_PRODUTO", &ModeloPrivAcaoUsuario::PermitirVerCustoProduto},
};

class ModeloPrivAcaoUsuarioTest : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Partner 22 must start as a non-representative, because a row in rca changes the answer
        // of VisualizarVendaDeTerceiros().
        ExecutarComando(QStringLiteral("delete from rca where rcaparcod = 22"));
        UsuarioLogado = QStringLiteral("ana");
        ParceiroUsuarioLogado = 22;
    }
    // Adds one grant for partner 22 and removes none, so grants pile up within a test unless
    // privesp is emptied first.
    static void conceder(const QString &acao)
    {
        ExecutarComando(QStringLiteral("insert into privesp values (:0, :1)"), {22, acao});
    }
};

TEST_F(ModeloPrivAcaoUsuarioTest, CadaFuncaoTestaSuaAcaoESoEla)
{
    for (const Acao &a : kAcoes) {
        SCOPED_TRACE(a.nome);
        // Without this the grant of the previous round would still hold and its function would
        // wrongly answer true.
        ExecutarComando(QStringLiteral("delete from privesp"));
        conceder(QString::fromLatin1(a.nome));
        // Compares addresses, so both loops must take references into kAcoes; a copy would never
        // match. With 21 entries this makes 441 checks, of which 21 expect true.
        for (const Acao &b : kAcoes) EXPECT_EQ(b.teste(), &a == &b) << b.nome;
        // the user window offers it
        EXPECT_EQ(contar(QStringLiteral("select count(*) from privacao where privacaodes = :0"), QString::fromLatin1(a.nome)), 1);
    }
}

TEST_F(ModeloPrivAcaoUsuarioTest, LoginEmbutidoPassaNasFuncoesMasNaoNoTesteSimples)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // No grant is inserted for this partner here, so the true answers below come from the login
    // itself.
    ParceiroUsuarioLogado = 21;
    for (const Acao &a : kAcoes) EXPECT_TRUE(a.teste()) << a.nome;
    EXPECT_TRUE(ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros());
    EXPECT_FALSE(PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_LANCCX")));
}

TEST_F(ModeloPrivAcaoUsuarioTest, NomeGuardadoComBrancosSoPassaNaFuncaoDaClasse)
{
    // The stored name carries three trailing blanks: the class function still matches it, while
    // PossuiPrivilegioEspecial() finds no exact match.
    conceder(QStringLiteral("PERMITIR_CANCELAR_NF   "));
    EXPECT_TRUE(ModeloPrivAcaoUsuario::PermitirCancelarNF());
    EXPECT_FALSE(PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_CANCELAR_NF")));
    // Counterpart without blanks, showing that the simple test does accept an exact name.
    conceder(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_LANCCX"));
    EXPECT_TRUE(PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_LANCCX")));
    // another user's grant does not count
    ExecutarComando(QStringLiteral("insert into privesp values (23, 'PERMITIR_VER_CUSTO_PRODUTO')"));
    EXPECT_FALSE(ModeloPrivAcaoUsuario::PermitirVerCustoProduto());
}

TEST_F(ModeloPrivAcaoUsuarioTest, VendaDeTerceirosSoPedeAcaoAoRepresentante)
{
    EXPECT_TRUE(ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) << "not a representative";
    // The same user now becomes a representative, and the answer turns to false until the action
    // is granted.
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (22)"));
    EXPECT_FALSE(ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros());
    // granted while logged in: counts at the next test
    conceder(QStringLiteral("VISUALIZAR_VENDA_DE_TERCEIROS"));
    EXPECT_TRUE(ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros());
}

} // namespace
