// The order window's map and print through the print manager, the supervisor's grant and
// the 135-column print of the approval window.
#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/db/AcessoServidor.h"
#include "sales/orders/AcoesPedido.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "shell/ServicoLogin.h"
#include "PedidoTeste.h"

#include <QFile>

namespace {

constexpr int kEmpresaAcoes = 8040;
constexpr int kClienteAcoes = 8041;

// The print manager is replaced for the length of each test by a function that writes to chamadas,
// so prints are checked without a printer.
class AcoesPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaAcoes);
        PrepararClientePedido(kClienteAcoes, QStringLiteral("12345678000199"));
        chamadas.clear();
        // the print manager records what it was asked and what the order's status was then
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) {
            // Throws before anything is noted, so a failed print leaves no entry in chamadas.
            if (falhar) throw Excecao(QStringLiteral("impressora desligada"));
            // Takes the text between the first "=" and the "&" after it: "P_PVCOD=12&P_USU=8049"
            // gives "12&P_USU" and then 12. It relies on the order's code being the first
            // parameter.
            const int pedido = parametros.section(QLatin1Char('='), 1).section(QLatin1Char('&'), 0, 0).toInt();
            chamadas << chave + QLatin1Char('|') + parametros + QLatin1Char('|')
                            + ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido));
        });
    }
    // The function set above holds a pointer to this fixture. It must be taken out before the
    // fixture is destroyed, or a later print would call into a dead object.
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }
    static QString status(int pedido) { return ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)); }
    // Runs the action and returns the message of its refusal, or an empty text when it goes
    // through. Exceptions of other types are not caught and fail the test.
    static QString recusa(const std::function<void()> &acao)
    {
        try {
            acao();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    QStringList chamadas;
    // Makes the print manager throw while it is true.
    bool falhar = false;
};

TEST_F(AcoesPedidoTest, MapearSoMarcaMPDepoisDeImprimir)
{
    const int aprovado = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AA"), {{80400, 1}});
    MapearPedido(kEmpresaAcoes, aprovado);
    // The entry ends in "AA": at the time of the print the order still had its old status, and the
    // "MP" found next was set afterwards.
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1|AA").arg(aprovado)});
    EXPECT_EQ(status(aprovado), QStringLiteral("MP"));

    const int bloqueadoSep = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AB"), {{80400, 1}});
    const int orcamento = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AP"), {{80400, 1}});
    const int descontoPendente = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AA"), {{80400, 1}});
    // The status stays "AA", which can be mapped, so the refusal below must come from the pvbloq
    // flag.
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = :0"), descontoPendente);
    // Drops the entry of the first print, so that the empty list below speaks for the three
    // refusals alone.
    chamadas.clear();
    EXPECT_EQ(recusa([&] { MapearPedido(kEmpresaAcoes, orcamento); }),
              QStringLiteral("Pedido com status PENDENTE, por favor mudar o status para APROVADO primeiro."));
    EXPECT_EQ(recusa([&] { MapearPedido(kEmpresaAcoes, descontoPendente); }), QStringLiteral("Pedido pendente de autorização de desconto!"));
    EXPECT_EQ(recusa([&] { MapearPedido(kEmpresaAcoes, 0); }), QStringLiteral("Selecione pelo menos um pedido"));
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(status(orcamento), QStringLiteral("AP"));
    EXPECT_EQ(status(descontoPendente), QStringLiteral("AA"));

    // the print failed: the order keeps its status
    falhar = true;
    // The printer's error reaches the caller with its text unchanged.
    EXPECT_EQ(recusa([&] { MapearPedido(kEmpresaAcoes, bloqueadoSep); }), QStringLiteral("impressora desligada"));
    EXPECT_EQ(status(bloqueadoSep), QStringLiteral("AB"));
    falhar = false;
    // The same order maps at the second attempt, so the failed print left nothing behind that
    // blocks it. It also shows that "AB" may be mapped.
    MapearPedido(kEmpresaAcoes, bloqueadoSep);
    EXPECT_EQ(status(bloqueadoSep), QStringLiteral("MP"));

    ImprimirPedidoVenda(aprovado, 8049, kEmpresaAcoes);
    // The "MP" comes from the mapping at the start of the test; a plain print accepts an order
    // that is already mapped.
    EXPECT_EQ(chamadas.last(), QStringLiteral("PEDIDO_VENDA|P_PVCOD=%1&P_USU=8049&P_EMP=8040|MP").arg(aprovado));
    EXPECT_EQ(recusa([] { ImprimirPedidoVenda(0, 8049, kEmpresaAcoes); }), QStringLiteral("Busque um pedido!"));
}

TEST_F(AcoesPedidoTest, AutorizacaoDoSupervisor)
{
    // The two users have the same password and the same company. The one difference that counts is
    // the priv row for the authorization window, which only the supervisor has.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (8047, 'SUPERVISOR'), (8048, 'SEM DIREITO') on conflict do nothing"),
                   QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('supervisor80', md5('certa'), 8047), "
                                  "('semdireito80', md5('certa'), 8048) on conflict do nothing"),
                   QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (8047, 8040), (8048, 8040) on conflict do nothing"),
                   QStringLiteral("insert into priv (privusulogin, privmenuform) values ('supervisor80', 'FormAutorizDescEspecial') on conflict do nothing")});
    const int pedido = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AA"), {{80401, 1}});
    // Creates the pending request whose row the grant will change; acao below reads that row.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
    const auto acao = [pedido] { return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(descpvacao, '') from descpv where descpvpvcod = :0"), pedido)); };
    const QString antes = acao();
    // Wrong password, a login with quote and comment marks, and a valid user without the right to
    // the window. The second must be taken as plain text that matches no login; if it were pasted
    // into the statement, the password check would be cut off.
    const struct {
        const char *login;
        const char *senha;
        const char *mensagem;
    } casos[] = {
        {"supervisor80", "errada", "Login e/ou senha incorretos!"},
        {"supervisor80' --", "certa", "Login e/ou senha incorretos!"},
        {"semdireito80", "certa", "O usuário semdireito80 não possui acesso à tela de autorização de desconto!"},
    };
    for (const auto &c : casos) {
        // Called outside recusa: a bad login does not throw here but is carried in the result, and
        // the grant is what refuses it.
        const UsuarioAutenticado u = AutenticarUsuario(QString::fromUtf8(c.login), QString::fromUtf8(c.senha));
        EXPECT_EQ(recusa([&] { ConcederAutorizacaoSupervisor(kEmpresaAcoes, pedido, u); }), QString::fromUtf8(c.mensagem)) << c.login;
        EXPECT_EQ(acao(), antes);
    }
    // a supervisor of another company only
    ExecutarComando(QStringLiteral("delete from usuemp where usuempfunparcod = 8047"));
    // Login, password and window right are valid now, so the missing usuemp row is the reason for
    // the refusal.
    EXPECT_EQ(recusa([&] { ConcederAutorizacaoSupervisor(kEmpresaAcoes, pedido, AutenticarUsuario(QStringLiteral("supervisor80"), QStringLiteral("certa"))); }),
              QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!"));
    // Puts the link to the company back, so the grant that works differs from the refused one by
    // this row alone.
    ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (8047, 8040)"));
    ConcederAutorizacaoSupervisor(kEmpresaAcoes, pedido, AutenticarUsuario(QStringLiteral("supervisor80"), QStringLiteral("certa")));
    EXPECT_EQ(acao(), QStringLiteral("CONCESSAO"));
}

TEST_F(AcoesPedidoTest, MatricialEmArquivoTresCabecalhos)
{
    QList<std::pair<int, int>> itens;
    // Products 80410 to 80469, one unit of each. They all begin with "804", which the line count
    // further down uses to recognize an item.
    for (int i = 0; i < 60; ++i) itens << std::pair<int, int>{80410 + i, 1};
    const int pedido = CriarPedidoComItens(kEmpresaAcoes, kClienteAcoes, QStringLiteral("AA"), itens);
    // the same product in another company's packaging and order does not repeat lines
    PrepararEmpresaPedido(kEmpresaAcoes + 1);
    // Back to the company under test after the other one was prepared.
    EmpresaAtual = kEmpresaAcoes;
    CriarPedidoComItens(kEmpresaAcoes + 1, kClienteAcoes, QStringLiteral("AA"), {{80410, 1}});
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    // "<Arquivo>" in place of a printer name writes the text to a file and returns its path.
    const QString arquivo = ImprimirPedidoTexto(QStringLiteral("<Arquivo>"), pedido, kEmpresaAcoes, QStringLiteral("A VISTA"));
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Pedido.txt"))) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    // The file is plain text: page breaks and printer commands belong to the queue form checked at
    // the end.
    EXPECT_FALSE(dados.contains('\f'));
    EXPECT_FALSE(dados.contains('\x1b'));
    const QStringList linhas = QString::fromUtf8(dados).split(QStringLiteral("\r\n"));
    QList<int> itensPorPagina;
    // Each heading opens a new counter and each item line raises the last one; lines before the
    // first heading are ignored, since last() needs an element.
    for (const QString &l : linhas) {
        if (l.startsWith(QStringLiteral("Pedido de Venda"))) itensPorPagina << 0;
        else if (!itensPorPagina.isEmpty() && l.startsWith(QStringLiteral("804"))) ++itensPorPagina.last();
    }
    // 28 + 28 + 4 = 60. An item repeated through the other company's rows would change these
    // counts.
    EXPECT_EQ(itensPorPagina, (QList<int>{28, 28, 4}));
    const QString total = QStringLiteral("Valor Total: 600,00");
    // The total is aligned to the right edge: its 19 characters follow 135 - 19 = 116 spaces.
    const int indice = linhas.indexOf(QString(135 - total.size(), QLatin1Char(' ')) + total);
    // indexOf gives -1 when the line is missing, and 0 would leave no line above it for the next
    // check.
    EXPECT_GT(indice, 0);
    EXPECT_EQ(linhas.value(indice - 1), QString(135, QLatin1Char('-')));

    // to a queue: the printer set-up first and a form feed before each new page
    const QByteArray fila = MontarPedidoTexto(pedido, kEmpresaAcoes, true, QStringLiteral("A VISTA"), QStringLiteral("Cidade, 14 de dezembro de 2026"));
    // The length is given because the sequence holds a zero byte, at which a plain C string would
    // end.
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1bx\0", 3)));
    // Three pages need two form feeds, none before the first page.
    EXPECT_EQ(fila.count('\f'), 2);
    EXPECT_EQ(recusa([] { MontarPedidoTexto(999999, kEmpresaAcoes, false, QString(), QString()); }), QStringLiteral("Nestas condições não há o que ser impresso."));
}

} // namespace
