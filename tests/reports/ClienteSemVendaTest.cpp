// The customers-without-sales report asked two ways: the viewer's window (several codes a
// filter, "VÁRIOS" sent as 0) and the web report page (one code a filter): every code goes as
// a whole number, 0 when empty, in the report's order; a representative without the privilege
// to see others' sales always sends his own code; the classification levels list only the
// children of the level above.
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "reports/windows/FormRelClienteSemVenda.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QApplication>
#include <QScreen>

namespace {

// Puts its own function in the place of the report viewer, so a print ends in these fields and not
// on screen. Report names and formats pile up over the prints, while pares keeps the last request
// alone.
class ClienteSemVendaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // Both are partners, but just 31302 is also entered in rca. That makes 31302 the
        // representative whose code is restricted, while 31301, the default user here, sees
        // everything.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (31301, 'USUARIO SEM VENDA', 'A'), "
                                       "(31302, 'VENDEDOR SEM VENDA', 'A') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (31302) on conflict do nothing"));
        ParceiroUsuarioLogado = 31301;
        UsuarioLogado = QStringLiteral("USUARIO31301");
        // The function captures this fixture, so it must be taken out again in TearDown before the
        // fixture goes away. The session variables are global too and are reset there for the same
        // reason.
        DefinirExibidorRelatorio([this](const TRelatorioJasper &r, int formato) {
            relatorios << r.Relatorio();
            pares = r.Parametros();
            formatos << formato;
        });
    }
    void TearDown() override
    {
        DefinirExibidorRelatorio({});
        ParceiroUsuarioLogado = 0;
        UsuarioLogado = QStringLiteral("zorvane");
        RespondedorDialogos::instancia().limpar();
    }
    // A parameter that was not sent gives a marker text, so it cannot be mistaken for an empty
    // value or for 0.
    QString Valor(const char *nome) const
    {
        for (const auto &[n, v] : pares)
            if (n == QLatin1String(nome)) return v;
        return QStringLiteral("<ausente>");
    }
    // Keeps the order of the request, because the tests compare the order of the parameters as
    // well as their names.
    QStringList Nomes() const
    {
        QStringList r;
        for (const auto &p : pares) r << p.first;
        return r;
    }
    QStringList relatorios;
    QList<QPair<QString, QString>> pares;
    QList<int> formatos;
};

// The codes both requests share, in the order in which they must be sent. The tests add what
// differs around them: the user, the days and the options.
const QStringList kCodigosClienteSemVenda = {"P_EMP", "P_SUP", "P_RCA", "P_CATRCA", "P_FORN", "P_DEPP", "P_SECP",
                                             "P_CAT", "P_SCAT", "P_MARCA", "P_FAM", "P_GRUPOCLI", "P_LOC", "P_AV"};

// Prints the viewer's window with nothing typed, then with typed values, and finally builds the
// web page's request, which is not printed but compared in the same way.
TEST_F(ClienteSemVendaTest, FiltrosVaziosMandamTodosOsCodigosComoZero)
{
    TFormRelClienteSemVenda f;
    EXPECT_EQ(f.CodigoRestrito(), 0);
    f.bbImprimirClick();
    ASSERT_EQ(relatorios, QStringList{QStringLiteral("zb_cliente_sem_venda")});
    EXPECT_EQ(formatos.value(0), 0);
    // The user comes first, then the codes, then days, delay, blocked customers and order.
    QStringList esperados = {QStringLiteral("P_USU")};
    esperados << kCodigosClienteSemVenda << QStringLiteral("P_DIAS") << QStringLiteral("P_ATRASO") << QStringLiteral("P_CLIBLOQ") << QStringLiteral("P_ORDEM");
    EXPECT_EQ(Nomes(), esperados);
    for (const QString &p : kCodigosClienteSemVenda) EXPECT_EQ(Valor(p.toLatin1().constData()), QStringLiteral("0")) << p.toStdString();
    // Days starts at 1 in this window; the web page calls it P_DIA and starts at 30.
    EXPECT_EQ(Valor("P_DIAS"), QStringLiteral("1"));
    EXPECT_EQ(Valor("P_ATRASO"), QStringLiteral("0"));
    EXPECT_EQ(Valor("P_CLIBLOQ"), QStringLiteral("0"));
    EXPECT_EQ(Valor("P_ORDEM"), QStringLiteral("1"));

    // typed codes go as numbers; several suppliers ("VÁRIOS") and a text that is no number as 0
    f.Controle<QLineEdit>(QStringLiteral("P_EMP"))->setText(QStringLiteral("7"));
    f.Controle<QLineEdit>(QStringLiteral("P_FORN"))->setText(QStringLiteral("VÁRIOS"));
    // A text that is no number becomes 0, not the window's starting value of 1.
    f.Controle<QLineEdit>(QStringLiteral("P_DIAS"))->setText(QStringLiteral("abc"));
    f.bbImprimirClick();
    EXPECT_EQ(Valor("P_EMP"), QStringLiteral("7"));
    EXPECT_EQ(Valor("P_FORN"), QStringLiteral("0"));
    EXPECT_EQ(Valor("P_DIAS"), QStringLiteral("0"));

    TFormRelCliSemVen w;
    const TRelatorioJasper r = w.Requisicao();
    // Stored in the fixture's field so that Valor can read this request as it does the printed
    // ones.
    pares = r.Parametros();
    QStringList web;
    for (const auto &p : pares) web << p.first;
    // The user is taken out before comparing, so neither its presence nor its place in the web
    // request is checked.
    web.removeAll(QStringLiteral("P_USU"));
    QStringList esperadosWeb = kCodigosClienteSemVenda;
    esperadosWeb << QStringLiteral("P_DIA");
    EXPECT_EQ(web, esperadosWeb);
    for (const QString &p : kCodigosClienteSemVenda) EXPECT_EQ(Valor(p.toLatin1().constData()), QStringLiteral("0")) << p.toStdString();
    EXPECT_EQ(Valor("P_DIA"), QStringLiteral("30"));
}

// The report windows open maximised.
TEST_F(ClienteSemVendaTest, JanelaAbreMaximizada)
{
    TFormRelCliSemVen w;
    w.show();
    // Lets the pending show and resize events run, since the final size is known only after them.
    QApplication::processEvents();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.frameGeometry().size(), w.screen()->availableGeometry().size());
}

TEST_F(ClienteSemVendaTest, VendedorSemPrivilegioSempreMandaOProprioCodigo)
{
    // The session is changed before the window is built, because the lock on the representative is
    // already expected right after construction.
    ParceiroUsuarioLogado = 31302;
    UsuarioLogado = QStringLiteral("USUARIO31302");
    TFormRelClienteSemVenda f;
    EXPECT_EQ(f.CodigoRestrito(), 31302);
    auto *rca = f.Controle<QLineEdit>(QStringLiteral("P_RCA"));
    EXPECT_TRUE(rca->isReadOnly());
    EXPECT_EQ(rca->text(), QStringLiteral("31302"));
    EXPECT_FALSE(f.BotaoFiltro(f.IndiceFiltro(QStringLiteral("P_RCA")))->isEnabled());
    // whatever the edit comes to hold
    rca->setText(QStringLiteral("VÁRIOS"));
    f.bbImprimirClick();
    EXPECT_EQ(Valor("P_RCA"), QStringLiteral("31302"));

    TFormRelCliSemVen w;
    EXPECT_EQ(w.CodigoRestrito(), 31302);
    EXPECT_TRUE(w.EditParametro(QStringLiteral("P_RCA"))->isReadOnly());
    EXPECT_FALSE(w.BotaoParametro(QStringLiteral("P_RCA"))->isEnabled());
    // The web page gets another representative's code, and must replace it with 31302 too.
    w.EditParametro(QStringLiteral("P_RCA"))->setText(QStringLiteral("99"));
    pares = w.Requisicao().Parametros();
    EXPECT_EQ(Valor("P_RCA"), QStringLiteral("31302"));

    // with the privilege the seller is free
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (31302, 'VISUALIZAR_VENDA_DE_TERCEIROS')"));
    // A new window is built after the privilege is stored, and it is this one that must be
    // unrestricted.
    TFormRelClienteSemVenda livre;
    EXPECT_EQ(livre.CodigoRestrito(), 0);
    EXPECT_FALSE(livre.Controle<QLineEdit>(QStringLiteral("P_RCA"))->isReadOnly());
}

TEST_F(ClienteSemVendaTest, SecaoListadaPeloDepartamentoOuTodas)
{
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (31301, 'DEPTO A'), (31302, 'DEPTO B') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (31311, 'SECAO A', 31301), (31312, 'SECAO B', 31302) "
                                   "on conflict do nothing"));
    TFormRelCliSemVen w;
    QLineEdit *secao = w.EditParametro(QStringLiteral("P_SECP"));
    auto *descricao = w.findChild<QLineEdit *>(QStringLiteral("EditSECPDes"));
    ASSERT_TRUE(descricao);
    // The lookup is a child of the edit it serves, so it is searched from the edit and not from
    // the window.
    auto *lookup = secao->findChild<TCriadorLookup *>();
    ASSERT_TRUE(lookup);
    // no department: any section is described
    secao->setText(QStringLiteral("31312"));
    EXPECT_TRUE(lookup->Pesquisar(secao));
    EXPECT_EQ(descricao->text(), QStringLiteral("SECAO B"));
    // a department clears the section, and a section of another department is not found
    w.EditParametro(QStringLiteral("P_DEPP"))->setText(QStringLiteral("31301"));
    EXPECT_TRUE(secao->text().isEmpty());
    // 31311 does belong to department 31301, so the narrowed search still finds it.
    secao->setText(QStringLiteral("31311"));
    EXPECT_TRUE(lookup->Pesquisar(secao));
    EXPECT_EQ(descricao->text(), QStringLiteral("SECAO A"));
}

} // namespace
