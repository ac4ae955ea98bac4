// The listings of the chart of accounts and of the cost centres, as page text: the city and
// date line, the groups with their accounts, the three nested levels of centres; nothing to
// list gives the message and prints nothing. The windows' "&Listar" and "&Imprimir" show them.
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/FormConta.h"
#include "finance/titles/registers/FrmCentroCusto.h"
#include "finance/titles/registers/ListagensFinanceiras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/text/NomeMes.h"

#include <QTextDocument>

namespace {

// Catches each listing as plain text instead of letting it reach a printer, and compares the whole
// page with an expected one, so order, indentation and headings are all checked together. The
// executor installed in SetUp appends to impressos, and the tests read from its size whether a
// click printed locally. Company, executor, report viewer and maximum level are shared settings
// that outlive a test, so each one changed is put back.
class ListagensFinanceirasTest : public CadastroTeste {
protected:
    static constexpr int Empresa = 45902;
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The town goes in before the company that points to it; its name is what the date line
        // must show.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (45901, 'CAMPINAS', 'SP') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parmuncod) values (45902, 'EMPRESA LISTAGEM', 45901) on conflict do nothing"));
        // Kept so that TearDown can give the global its earlier value.
        m_empresa = EmpresaAtual;
        EmpresaAtual = Empresa;
        RegistrarListagensFinanceiras();
        // Each entry is the title, a line break and the document's text, which is why the expected
        // pages begin with the same heading twice: once as title, once from the page itself.
        DefinirExecutorRAV([this](QTextDocument &d, const QString &titulo, QPageLayout::Orientation) {
            impressos << titulo + QLatin1Char('\n') + d.toPlainText();
        });
    }
    void TearDown() override
    {
        // The executor holds this, so it must be removed before the fixture is destroyed; a later
        // print would otherwise call into a dead object.
        DefinirExecutorRAV(nullptr);
        EmpresaAtual = m_empresa;
        CadastroTeste::TearDown();
    }
    static QString dataEsperada()
    {
        const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
        // The day is padded to two digits, so the fifth is written 05. The date is the database's,
        // as in the listing being checked.
        return QStringLiteral("CAMPINAS, %1 de %2 de %3").arg(hoje.day(), 2, 10, QLatin1Char('0')).arg(NomeMesMinusculo(hoje.month())).arg(hoje.year());
    }
    QStringList impressos;

private:
    int m_empresa = 0;
};

TEST_F(ListagensFinanceirasTest, PlanoDeContasListaGruposComSuasContas)
{
    ExecutarComando(QStringLiteral("insert into grupo_princ (gp_id, gp_descricao, gp_codigo) values (45801, 'OPERACIONAL', '1') on conflict do nothing"));
    // 'SEM CONTAS' has neither a main group nor accounts and must still get its own line in the
    // listing.
    ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo, gc_gp_id) values (45811, 'RECEITAS', '3', 45801), "
                                   "(45812, 'DESPESAS', '4', 45801), (45813, 'SEM CONTAS', '5', null) on conflict do nothing"));
    // 4.2 is inserted before 4.1, so the expected page only comes out if accounts are sorted by
    // code and not by key.
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) values "
                                   "(45821, 'VENDAS', '3.1', 'R', 'V', 45811), (45822, 'ALUGUEL', '4.2', 'D', 'F', 45812), "
                                   "(45823, 'ENERGIA', '4.1', 'D', 'F', 45812) on conflict do nothing"));
    // The group 0 and its four accounts are not inserted here; they are the system rows already in
    // the database. Accounts are indented by four spaces below their group, and the empty string
    // gives the blank line after the main groups.
    const QString esperado = QStringList{QStringLiteral("Plano de Contas"),
                                         QStringLiteral("Plano de Contas"),
                                         dataEsperada(),
                                         QStringLiteral("GRUPOS PRINCIPAIS"),
                                         QStringLiteral("    1 - OPERACIONAL"),
                                         QString(),
                                         QStringLiteral("0 - SISTEMA"),
                                         QStringLiteral("    0.01 - ESTORNO BAIXA"),
                                         QStringLiteral("    0.02 - ESTORNO BAIXA"),
                                         QStringLiteral("    0.03 - ESTORNO DE CUSTODIA DE CHEQUE"),
                                         QStringLiteral("    0.04 - ESTORNO DE CUSTODIA DE CHEQUE"),
                                         QStringLiteral("3 - RECEITAS"),
                                         QStringLiteral("    3.1 - VENDAS"),
                                         QStringLiteral("4 - DESPESAS"),
                                         QStringLiteral("    4.1 - ENERGIA"),
                                         QStringLiteral("    4.2 - ALUGUEL"),
                                         QStringLiteral("5 - SEM CONTAS")}
                                  .join(QLatin1Char('\n'));
    QPointer<TFormConta> j = abrir<TFormConta>();
    Clicar(j, "tbListagem");
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first(), esperado) << impressos.first().toStdString();

    // "&Imprimir" with no report server here shows the same page
    auto *imprimir = j->findChild<QToolButton *>(QStringLiteral("tbImpr"));
    ASSERT_TRUE(imprimir);
    EXPECT_EQ(imprimir->text(), QStringLiteral("&Imprimir"));
    // Removing the viewer makes the button fall back on the local page, which then reaches the
    // executor as a second entry.
    DefinirExibidorRelatorio(nullptr);
    imprimir->click();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(impressos.last(), esperado);

    // with a report server, the request names the report
    QString pedido;
    // Records the report's name and format, which gives "zb_contas_gerenciais 0".
    DefinirExibidorRelatorio([&pedido](const TRelatorioJasper &r, int formato) { pedido = r.Relatorio() + QLatin1Char(' ') + QString::number(formato); });
    imprimir->click();
    // The viewer refers to the local pedido, so it is taken away before that variable goes out of
    // scope.
    DefinirExibidorRelatorio(nullptr);
    EXPECT_EQ(pedido, QStringLiteral("zb_contas_gerenciais 0"));
    // Still two entries: with a viewer present the local page is not printed as well.
    EXPECT_EQ(impressos.size(), 2);
    delete j;
}

TEST_F(ListagensFinanceirasTest, CentrosDeCustoEmTresNiveisEListagemVazia)
{
    // Levels count from 0, so a maximum of 2 allows the three levels used below.
    NivelMaximoCentroCusto = 2;
    struct Caso {
        const char *nome;
        const char *inserir;   // "" none
        QStringList linhas;    // "" nothing printed
    } casos[] = {
        {"vazia", "", {}},
        {"tres niveis",
         "insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel, cc_pai_id) values "
         "(45931, 'ADMINISTRATIVO', '1', 0, null), (45932, 'COMERCIAL', '2', 0, null), (45933, 'FINANCEIRO', '1.2', 1, 45931), "
         "(45934, 'PESSOAL', '1.1', 1, 45931), (45935, 'TESOURARIA', '1.2.1', 2, 45933), (45936, 'VENDAS', '2.1', 1, 45932), "
         "(45937, 'COBRANCA', '1.2.2', 2, 45933)",
         {QStringLiteral("1 - ADMINISTRATIVO"), QStringLiteral("    1.1 - PESSOAL"), QStringLiteral("    1.2 - FINANCEIRO"),
          QStringLiteral("        1.2.1 - TESOURARIA"), QStringLiteral("        1.2.2 - COBRANCA"), QStringLiteral("2 - COMERCIAL"),
          QStringLiteral("    2.1 - VENDAS")}},
    };
    // The empty case has to run first, because the centres inserted for the second would give it
    // something to list. Those centres are inserted out of code order ('1.2' before '1.1'), and
    // each level adds four spaces, so 1.2.1 at level 2 has eight.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.inserir) ExecutarComando(QString::fromLatin1(c.inserir));
        impressos.clear();
        resp.limpar();
        // Only the empty listing raises a message, so only that case queues an answer.
        if (c.linhas.isEmpty()) resp.responder(QStringLiteral("OK"));
        QPointer<TFrmCentro_Custo> j = abrir<TFrmCentro_Custo>();
        Clicar(j, "tbListagem");
        delete j;
        if (c.linhas.isEmpty()) {
            EXPECT_TRUE(impressos.isEmpty());
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso."))) << resp.ultimoTexto().toStdString();
            // Called directly, the generator reports an empty listing with a null document, which
            // matches the message shown by the window.
            EXPECT_EQ(GerarRelatorioRAV(QStringLiteral("RelCentroCusto.RAV"), {}, {}), nullptr);
            continue;
        }
        ASSERT_EQ(impressos.size(), 1);
        // The title, the page's own heading and the date line come before the centres.
        EXPECT_EQ(impressos.first(), (QStringList{QStringLiteral("Centro de Custos"), QStringLiteral("Centro de Custos"), dataEsperada()} + c.linhas)
                                         .join(QLatin1Char('\n')))
            << impressos.first().toStdString();
    }
    NivelMaximoCentroCusto = 0;
}

} // namespace
