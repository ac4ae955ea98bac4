// The seven fiscal books of the report server: each window's request (report, parameters in
// order, the user's trade name with its blanks as one value), the inventory register without
// an end date, the output register's filters, and the ICMS apuração book through the print
// manager with its date kind, or nothing at all without a layout.
#include "books/listings/FormLivroFiscalServidor.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/MouseJanela.h"
#include "support/Usuario.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

namespace {

// One request as the report viewer received it. The parameters are a list of pairs and not a map,
// so that comparing them also checks their order.
struct Pedido {
    QString relatorio;
    QList<QPair<QString, QString>> parametros;
    int formato;
};

// Stands in for the two ways out of a window, the report viewer and the print manager. Each one
// only records its call, so a test reads the exact request without a report server.
class LivrosServidorTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (501, 'DISTRIBUIDORA TESTE', ''),"
                                       " (801, 'MARIA DA SILVA', 'MARIA DA SILVA')"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (501) on conflict do nothing"));
        EmpresaAtual = 501;
        // The user is a partner record of its own, whose trade name must arrive as P_USU; the
        // trade name of company 501 is empty.
        ParceiroUsuarioLogado = 801;
        DefinirExibidorRelatorio([this](const TRelatorioJasper &r, int f) { pedidos.append({r.Relatorio(), r.Parametros(), f}); });
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) {
            gerenciador << chave + u'|' + parametros;
            return true;
        });
    }
    // Both handlers hold a pointer to this fixture and must be removed before it is destroyed, or
    // a later window would write into a dead object.
    void TearDown() override
    {
        DefinirExibidorRelatorio({});
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    QList<Pedido> pedidos;
    QStringList gerenciador;
};

using Pares = QList<QPair<QString, QString>>;

TEST_F(LivrosServidorTest, CadaJanelaPedeSeuRelatorio)
{
    // The field fim says whether the window has an end date; only the inventory register has none.
    struct Caso {
        const char *chave;
        const char *relatorio;
        bool fim;
    };
    const Caso casos[] = {
        {"frmlfapvencpf", "zb_fiscal_saidas_cpf", true},
        {"formlfcredout", "zb_fiscal_icms_credito_outorg", true},
        {"formlfregent", "zb_fiscal_icms_registro_entrada", true},
        {"formlfreginv", "zb_fiscal_icms_registro_inventario", false},
        {"formlfregsaicpf", "zb_fiscal_icms_saida_pfpj", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        pedidos.clear();
        const TDefinicaoLivroServidor *d = DefinicaoLivroServidor(QString::fromLatin1(c.chave));
        ASSERT_NE(d, nullptr);
        TFormLivroFiscalServidor j(*d);
        j.show();
        j.Dti->setDate(QDate(2024, 3, 1));
        // A window without an end date leaves this pointer null.
        if (j.Dtf) j.Dtf->setDate(QDate(2024, 3, 31));
        j.BtnGerar->click();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_EQ(pedidos.at(0).relatorio, QString::fromLatin1(c.relatorio));
        EXPECT_EQ(pedidos.at(0).formato, int(frVisualizar));
        // The whole list is compared below, so a missing, extra or reordered parameter fails the
        // case. Dates travel as year-month-day.
        Pares esperado{{QStringLiteral("P_EMP"), QStringLiteral("501")},
                       {QStringLiteral("P_USU"), QStringLiteral("MARIA DA SILVA")},
                       {QStringLiteral("P_DTINI"), QStringLiteral("2024-03-01")}};
        if (c.fim) esperado.append({QStringLiteral("P_DTFIM"), QStringLiteral("2024-03-31")});
        EXPECT_EQ(pedidos.at(0).parametros, esperado);
    }
    // All five windows went straight to the viewer and none through the print manager.
    EXPECT_TRUE(gerenciador.isEmpty());
}

// The period typed as the user types it: a click on the day of "Início" (or Home), the
// eight digits, Tab, the eight digits of "Fim": each date in its own field, each as typed.
TEST_F(LivrosServidorTest, PeriodoDigitadoPelasTeclas)
{
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "Home" : "clique no dia");
        pedidos.clear();
        TFormLivroFiscalServidor j(*DefinicaoLivroServidor(QStringLiteral("formlfregsaicpf")));
        // Both fields start on 18/03/2026, so any digit that lands in the wrong field or section
        // leaves a date different from the one typed.
        j.Dti->setDate(QDate(2026, 3, 18));
        j.Dtf->setDate(QDate(2026, 3, 18));
        Usuario u(&j);
        ClicarCaractereData(j.Dti, 0);   // the "1" of "18"
        ASSERT_EQ(Usuario::foco(), j.Dti);
        if (home) u.tecla(Qt::Key_Home);
        // The digits run on through day, month and year without separators, giving 1 November
        // 2026.
        u.digitar(QStringLiteral("01112026"));
        u.tab();
        // A single Tab must leave the start date and reach the end date, not stop at another
        // section of the same field.
        EXPECT_EQ(Usuario::foco(), j.Dtf) << Usuario::nomeFoco().toStdString();
        u.digitar(QStringLiteral("30112026"));
        EXPECT_EQ(j.Dti->date(), QDate(2026, 11, 1));
        EXPECT_EQ(j.Dtf->date(), QDate(2026, 11, 30));
        j.BtnGerar->click();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_TRUE(pedidos.at(0).parametros.contains({QStringLiteral("P_DTINI"), QStringLiteral("2026-11-01")}));
        EXPECT_TRUE(pedidos.at(0).parametros.contains({QStringLiteral("P_DTFIM"), QStringLiteral("2026-11-30")}));
    }
}

// This window sends its own set of parameters: the user comes first, the dates are P_DTDE and
// P_DTATE, and the company follows them.
TEST_F(LivrosServidorTest, RegistroDeSaidasComSeusFiltros)
{
    TFormLivroFiscalServidor j(*DefinicaoLivroServidor(QStringLiteral("formrelfiscalicmsregsaida")));
    j.show();
    // The company field starts with the current company, but the user may change or clear it.
    EXPECT_EQ(j.EditEmpresa->text(), QStringLiteral("501"));
    EXPECT_EQ(j.BtnGerar->text(), QStringLiteral("&Imprimir"));
    // The combos do not share one rule. Date kind and order send their index plus one, so 1
    // becomes 2 and 3 becomes 4, while origin sends its index as it is, 2.
    j.ComboTipoData->setCurrentIndex(1);
    j.Dti->setDate(QDate(2024, 3, 1));
    j.Dtf->setDate(QDate(2024, 3, 31));
    j.ComboOrigem->setCurrentIndex(2);
    j.ComboOrdem->setCurrentIndex(3);
    j.ComboFormato->setCurrentIndex(2);
    j.BtnGerar->click();
    // The second request changes only the company and the format, to show that the window can be
    // used again without being reopened.
    j.EditEmpresa->clear();
    j.ComboFormato->setCurrentIndex(1);
    j.BtnGerar->click();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos.at(0).relatorio, QStringLiteral("zb_fiscal_icms_registro_saida"));
    EXPECT_EQ(pedidos.at(0).formato, int(frXLS));
    EXPECT_EQ(pedidos.at(1).formato, int(frPDF));
    const Pares p = pedidos.at(0).parametros;
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p.at(0).first, QStringLiteral("P_USU"));
    EXPECT_EQ(p.mid(1), (Pares{{QStringLiteral("P_TPDT"), QStringLiteral("2")},
                               {QStringLiteral("P_DTDE"), QStringLiteral("2024-03-01")},
                               {QStringLiteral("P_DTATE"), QStringLiteral("2024-03-31")},
                               {QStringLiteral("P_EMP"), QStringLiteral("501")},
                               {QStringLiteral("P_ORIGEM"), QStringLiteral("2")},
                               {QStringLiteral("P_ORDEM"), QStringLiteral("4")}}));
    // an emptied company goes as "0"
    EXPECT_EQ(pedidos.at(1).parametros.at(4), (QPair<QString, QString>{QStringLiteral("P_EMP"), QStringLiteral("0")}));
}

// This book does not ask the viewer for its report. It goes through the print manager under the
// key APURACAO_ICMS, and needs a layout stored for that key.
TEST_F(LivrosServidorTest, ApuracaoDoICMSPeloGerenciador)
{
    TFormLivroFiscalServidor j(*DefinicaoLivroServidor(QStringLiteral("formlfapicms")));
    j.show();
    j.Dti->setDate(QDate(2024, 3, 1));
    j.Dtf->setDate(QDate(2024, 3, 31));
    j.ComboPeriodo->setCurrentIndex(1);
    // no layout for the key: nothing is shown
    j.BtnGerar->click();
    EXPECT_TRUE(gerenciador.isEmpty());
    // The layout is added while the window is open, and the next click finds it, so the lookup
    // happens at each click and not when the window is built.
    ExecutarComando(QStringLiteral("insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla) values ('APURACAO DE ICMS', 'APURACAO_ICMS')"));
    ExecutarComando(QStringLiteral("insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)"
                                   " select opgerimprcodigo, 'APURACAO', 'zb_fiscal_icms_apuracao', 'J', 'S' from operacaogerimpr"
                                   " where opgerimprsigla = 'APURACAO_ICMS'"));
    j.BtnGerar->click();
    ASSERT_EQ(gerenciador.size(), 1);
    // The recorder puts the bar between key and parameters. The values are percent-encoded, so the
    // blanks of the name do not break the string, and each pair ends in an ampersand. Here index 1
    // of the period combo goes as 1, without the plus one of the output register.
    EXPECT_EQ(gerenciador.at(0), QStringLiteral("APURACAO_ICMS|P_EMP=501&P_USU=MARIA%20DA%20SILVA&P_TPDT=1&P_DTINI=2024-03-01&P_DTFIM=2024-03-31&"));
    EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(LivrosServidorTest, RegistroDeEntradasLeOsPadroesDaEmpresa)
{
    // Inserting first and then updating gives the same settings whether or not the company already
    // had a row.
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (501) on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set confdtilfiscais = '2024-02-01', confdtflfiscais = '2024-02-29', confesplfiscais = 'NFE',"
                                   " confpaginalfiscais = 12 where confempparcod = 501"));
    // The defaults are read while the window is built, so the settings must be stored before this
    // line; the test never shows the window.
    TFormLivroFiscalServidor j(*DefinicaoLivroServidor(QStringLiteral("formlfregent")));
    EXPECT_EQ(j.Dti->date(), QDate(2024, 2, 1));
    EXPECT_EQ(j.Dtf->date(), QDate(2024, 2, 29));
    EXPECT_EQ(j.EditEspecie->text(), QStringLiteral("NFE"));
    EXPECT_EQ(j.EditPagina->text(), QStringLiteral("12"));
}

} // namespace
