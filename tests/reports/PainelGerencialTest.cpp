// The management panel: each tab's checks, report and parameter text; the server function that
// turns them into the report reader's one argument (values encoded, null without a server);
// the reader started with exactly that argument and nothing started without one; the periods
// on the server's month.
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/DadosConexao.h"
#include "framework/session/Sessao.h"
#include "reports/FormGerencial.h"
#include "reports/PainelGerencial.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/DespachoRotinas.h"
#include "shell/ProgramasTeste.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the way from a management tab to the external report reader in layers. Pure functions
// turn typed filters into either a refusal or a report name with its parameter text; a database
// function turns those into an address; the panel passes that address to the reader program. The
// fixture points the program folder at a temporary directory, where a logging program can be
// installed in the reader's place. It also sets up a company, a user and the report server
// settings that the database function reads. Program folder, logged user and company are global
// and are put back in TearDown.
class PainelGerencialTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9135, 'EMPRESA PAINEL'), (9136, 'FUNCIONARIO PAINEL') "
                                       "on conflict do nothing"));
        // The company exists as a partner first, then as a company, then with its configuration
        // row, which the update below needs to find.
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9135) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9135) on conflict do nothing"));
        // Address, port and path are kept apart, so the address test can blank one of them at a
        // time.
        ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '10.0.0.5', conf_jasper_porta = 8080, conf_jasper_caminho = 'jr' "
                                       "where confempparcod = 9135"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('PAINEL', 9136) on conflict do nothing"));
        // The id is not fixed by the insert, so it is read back; the expected texts use it as
        // P_USU.
        usuid = ValorInteiro(SelecionarValor(QStringLiteral("select usuid from usu where usulogin = 'PAINEL'")));
        UsuarioLogado = QStringLiteral("PAINEL");
        ParceiroUsuarioLogado = 9136;
        EmpresaAtual = 9135;
        // The real program folder is remembered so that TearDown can restore it.
        m_pasta = PastaPrograma();
        DefinirPastaPrograma(m_programa.path());
        RegistrarJanelasRelatorios();
    }
    void TearDown() override
    {
        // Windows are collected before any is deleted, and as guarded pointers: one that
        // disappears along with another turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormGerencial *>(w)) janelas << w;
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        DefinirPastaPrograma(m_pasta);
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
        EmpresaAtual = 0;
        RespondedorDialogos::instancia().limpar();
    }
    // Not part of SetUp, so each test decides whether a reader is present in the folder.
    void instalarLeitor() { CriarProgramaTeste(m_programa.filePath(QStringLiteral("visualizador_relatorios")), kProgramaQueAnota); }
    QStringList chamadas() const { return ChamadasPasta(m_programa.path()); }
    static QString Url(int empresa, const char *relatorio, const QString &texto)
    {
        return EnderecoLeitorGerencial(empresa, QString::fromLatin1(relatorio), texto);
    }
    int usuid = 0;
    // The directory is removed together with the fixture.
    QTemporaryDir m_programa;
    QString m_pasta;
};

TEST_F(PainelGerencialTest, TextosDasAbas)
{
    const QString u = QString::number(usuid);
    // The panel's user is the id that belongs to the logged name, not the partner number 9136.
    EXPECT_EQ(UsuarioGerencial(), usuid);
    // accumulated sales, every code empty: each pair after "&", P_APR 4 ("Data")
    TFiltrosVendasAcumuladas v;
    v.de = QDate(2024, 3, 1);
    v.ate = QDate(2024, 3, 31);
    TPedidoGerencial p = PedidoVendasAcumuladas(v, usuid);
    EXPECT_EQ(p.relatorio, QStringLiteral("zb_venda_acumulada"));
    // Dates go as day/month/year and empty codes as 0. This text starts with an ampersand while
    // the other tabs' texts do not; the address function accepts both.
    EXPECT_EQ(p.parametros, QStringLiteral("&P_USU=%1&P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_EMP=0&P_SUP=0&P_RCA=0&P_FORN=0&P_DEPP=0&P_SECP=0&"
                                           "P_CAT=0&P_SCAT=0&P_MARCA=0&P_FAM=0&P_GRUPOCLI=0&P_LOC=0&P_APR=4&P_CR=0&P_CLASSIF=1")
                                .arg(u));
    v.empresa = QStringLiteral("007");
    v.categoriaVendedor = QStringLiteral("3");
    // Text that is not wholly a number counts as no code: "12x" gives P_RCA=0 and not 12, while
    // "007" above gives 7.
    v.vendedor = QStringLiteral("12x");
    // The field is a zero-based combo index and the report counts from 1, so 16 is sent as 17, and
    // classification 1 as 2.
    v.apresentacao = 16;
    v.classificacao = 1;
    p = PedidoVendasAcumuladas(v, usuid);
    EXPECT_TRUE(p.parametros.contains(QStringLiteral("&P_EMP=7&"))) << p.parametros.toStdString();
    EXPECT_TRUE(p.parametros.contains(QStringLiteral("&P_RCA=0&")));
    EXPECT_TRUE(p.parametros.endsWith(QStringLiteral("&P_APR=17&P_CR=3&P_CLASSIF=2")));

    // A request is either a refusal, with a message and the name of the edit to focus, or a report
    // with its text; the unused half stays empty. A summary of commissions accepts no
    // representative and sends 0, whereas the detailed one refuses even a typed 0.
    struct Caso {
        TPedidoGerencial pedido;
        const char *mensagem, *campo, *relatorio, *texto;
    } casos[] = {
        {PedidoComissao(v.de, v.ate, QString(), QString(), false, usuid), "Informe a Empresa.", "EditEmpComiss", "", ""},
        {PedidoComissao(v.de, v.ate, QStringLiteral("1"), QString(), false, usuid), "", "", "zb_comissao_vendedor",
         "P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_EMP=1&P_RCA=0&P_USU=$u"},
        {PedidoComissao(v.de, v.ate, QStringLiteral("1"), QStringLiteral("0"), true, usuid), "Informe o Vendedor.", "EditRCAComiss", "", ""},
        {PedidoComissao(v.de, v.ate, QStringLiteral("1"), QStringLiteral("05"), true, usuid), "", "", "zb_comissao_vendedor_doc",
         "P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_EMP=1&P_RCA=5&P_USU=$u"},
        {PedidoPosicaoEstoque(QStringLiteral(""), QString(), QString(), QString(), usuid), "Informe a Empresa.", "EditEmpPosEst", "", ""},
        {PedidoPosicaoEstoque(QStringLiteral("1"), QString(), QString(), QString(), usuid), "", "", "zb_posicao_estoque",
         "P_EMP=1&P_FORN=0&P_APP=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_USU=$u"},
        {PedidoFichaTecnica(QStringLiteral("abc"), QStringLiteral("1"), usuid), "Informe a Empresa.", "EditEmpFichaTec", "", ""},
        {PedidoFichaTecnica(QStringLiteral("1"), QString(), usuid), "Informe o Produto Cesta Básica.", "EditProFichaTec", "", ""},
        {PedidoFichaTecnica(QStringLiteral("1"), QStringLiteral("0015"), usuid), "", "", "zb_ficha_tecnica_producao", "P_EMP=1&P_PROCB=15&P_USU=$u"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(c.pedido.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(c.pedido.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(c.pedido.relatorio, QString::fromLatin1(c.relatorio));
        // The marker $u stands for the user id, which is known only at run time.
        EXPECT_EQ(c.pedido.parametros, QString::fromLatin1(c.texto).replace(QStringLiteral("$u"), u));
    }
}

TEST_F(PainelGerencialTest, EnderecoDoServidor)
{
    // The text is cut at each ampersand, then at the first equals sign, and only the value is
    // encoded: "P_B=c=d" becomes "P_B=c%3Dd". A leading ampersand adds no empty pair, and the
    // report name is encoded too.
    struct Caso {
        const char *relatorio, *texto, *esperado;
    } casos[] = {
        {"zb_posicao_estoque", "P_EMP=1&P_USU=3", "http://10.0.0.5:8080/jr?relatorio=zb_posicao_estoque&formato=VIS&P_EMP=1&P_USU=3"},
        {"zb_venda_acumulada", "&P_USU=3&P_DTDE=01/03/2024", "http://10.0.0.5:8080/jr?relatorio=zb_venda_acumulada&formato=VIS&P_USU=3&P_DTDE=01%2F03%2F2024"},
        {"zb x&y", "P_A=a b&P_B=c=d&P_C=é", "http://10.0.0.5:8080/jr?relatorio=zb%20x%26y&formato=VIS&P_A=a%20b&P_B=c%3Dd&P_C=%C3%A9"},
        {"zb", "", "http://10.0.0.5:8080/jr?relatorio=zb&formato=VIS"},
    };
    for (const Caso &c : casos) EXPECT_EQ(Url(9135, c.relatorio, QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    // the path's backslashes, no port
    ExecutarComando(QStringLiteral("update conf set conf_jasper_porta = 0, conf_jasper_caminho = 'a\\b' where confempparcod = 9135"));
    // Port 0 means none, so the colon goes as well, and the backslash in the path comes out as a
    // slash.
    EXPECT_EQ(Url(9135, "zb", QString()), QStringLiteral("http://10.0.0.5/a/b?relatorio=zb&formato=VIS"));
    // no address of its own: the database server's, null when the database is reached by a socket
    ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '' where confempparcod = 9135"));
    // Empty when the connection uses a local socket, so the expected result below depends on how
    // the test database is reached.
    const QString servidor = ValorTexto(SelecionarValor(QStringLiteral("select host(inet_server_addr())")));
    // One company has a configuration row with a blank address; the setup creates nothing for the
    // other. Both should take the same fallback.
    for (int empresa : {9135, 987654}) {
        const QVariant v = SelecionarValor(QStringLiteral("select f_retornar_url_jasperreader(:0, 'zb', 'P_EMP=1')"), empresa);
        if (servidor.isEmpty() || (empresa == 987654 && servidor.isEmpty())) EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << v.toString().toStdString();
        else EXPECT_TRUE(v.toString().startsWith(QStringLiteral("http://"))) << v.toString().toStdString();
    }
}

// The panel opens by its key on the server's month; "Posição de Estoque" without a company
// refuses and focuses the edit; with one it starts the reader with the one address.
TEST_F(PainelGerencialTest, PainelImprimeComOLeitor)
{
    // opened by the built-in login, printed by the panel's user
    UsuarioLogado = QStringLiteral("zorvane");
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formgerencial")));
    // Switched before anything is printed, because the expected argument further down carries this
    // user's id.
    UsuarioLogado = QStringLiteral("PAINEL");
    TFormGerencial *f = nullptr;
    // Opening by key does not hand back the window, so the visible panel is looked up among the
    // top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<TFormGerencial *>(w); g && g->isVisible()) f = g;
    ASSERT_TRUE(f);
    // The function returns one row: the first day of the month, then the last.
    const QVariantList mes = SelecionarValor(QStringLiteral("select * from f_data(DATE(now()))")).toList();
    EXPECT_EQ(f->D1VenAcum->date(), mes.value(0).toDate());
    EXPECT_EQ(f->D1Comiss->date(), mes.value(0).toDate());
    EXPECT_EQ(f->D2VenAcum->date(), mes.value(1).toDate());
    EXPECT_EQ(f->D2Comiss->date(), mes.value(1).toDate());
    EXPECT_EQ(f->cbAprVenAcum->currentText(), QStringLiteral("Data"));
    EXPECT_EQ(f->cbAprVenAcum->count(), 17);
    EXPECT_EQ(f->Panel5->text(), QStringLiteral("GERENCIAL [V14.02.15.1]"));
    // every code edit has its describe and list SELECTs, and they run
    for (QLineEdit *e : f->findChildren<QLineEdit *>()) {
        // Skips the read-only description edits and the unnamed or internal line edits that date
        // fields and combos contain.
        if (e->isReadOnly() || !e->objectName().startsWith(QStringLiteral("Edit"))) continue;
        SCOPED_TRACE(e->objectName().toStdString());
        // Mode 1 gives the SELECT that describes a code, mode 2 the one that lists the choices.
        const QString d = f->ObterSQLPesquisa(e, 1), l = f->ObterSQLPesquisa(e, 2);
        ASSERT_FALSE(d.isEmpty());
        // Only that the statement runs matters; code 1 need not exist.
        EXPECT_NO_THROW(SelecionarValor(d, 1));
        QString lista = l.trimmed();
        // The list is wrapped as a subquery below, where a closing semicolon would be a syntax
        // error.
        if (lista.endsWith(u';')) lista.chop(1);
        EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"), QStringLiteral("%")));
    }
    // A control that is not a code edit has no search, which is answered with an empty text.
    EXPECT_TRUE(f->ObterSQLPesquisa(f->cbAprVenAcum, 1).isEmpty());

    instalarLeitor();
    // no company (a text that is no code): the message, the edit focused and its text selected
    QLineEdit *empresa = f->Edit(QStringLiteral("EditEmpPosEst"));
    empresa->setText(QStringLiteral("x"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->bbImprPosEstClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe a Empresa.")));
    EXPECT_EQ(f->focusWidget(), empresa);
    // With the text selected, the next key typed replaces the wrong code.
    EXPECT_EQ(empresa->selectedText(), QStringLiteral("x"));
    // A reader started by mistake would need a moment to write its log.
    QTest::qWait(50);
    EXPECT_TRUE(chamadas().isEmpty());
    // with the company (typed with leading zeros): one argument, the server's address
    empresa->setText(QStringLiteral("0001"));
    // No dialog answer is queued this time, so an unwanted message would show in the final count
    // of unexpected dialogs.
    f->bbImprPosEstClick();
    ASSERT_TRUE(EsperarChamadasPasta(m_programa.path(), 1));
    const QString texto = QStringLiteral("P_EMP=1&P_FORN=0&P_APP=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_USU=%1").arg(usuid);
    // The log line is the program's name, a bar and its arguments. A single line with the complete
    // address shows that the ampersands neither split it nor started a second run.
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("visualizador_relatorios|") + Url(9135, "zb_posicao_estoque", texto)});
    // "Detalhado" without a representative
    f->Edit(QStringLiteral("EditEmpComiss"))->setText(QStringLiteral("1"));
    // Index 1 is the detailed view, which needs a representative; the edit for it is still empty.
    f->CBAprComiss->setCurrentIndex(1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->bbImprComissClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe o Vendedor.")));
    EXPECT_EQ(f->focusWidget(), f->Edit(QStringLiteral("EditRCAComiss")));
    // no server: a message, nothing started
    ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '' where confempparcod = 9135"));
    // Runs only when the database is reached by a socket. Over a network connection the database
    // server's address takes the place of the blank one, so there would be no refusal to test.
    if (ValorTexto(SelecionarValor(QStringLiteral("select host(inet_server_addr())"))).isEmpty()) {
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f->bbImprVenAcumClick();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("O servidor de relatórios não está configurado")))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        QTest::qWait(100);
        // Still the single call from the stock position report.
        EXPECT_EQ(chamadas().size(), 1);
    }
    // An address of blanks counts as none and raises an exception.
    EXPECT_THROW(IniciarLeitorGerencial(QStringLiteral("  ")), Excecao);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Esc asks before closing: "Não" keeps the panel, "Sim" closes it.
TEST_F(PainelGerencialTest, EscPerguntaAntesDeFechar)
{
    // A guarded pointer, because the panel may delete itself when it closes and the test still
    // looks at it afterwards.
    QPointer<TFormGerencial> f = new TFormGerencial;
    f->show();
    QLineEdit *empresa = f->Edit(QStringLiteral("EditEmpVenAcum"));
    empresa->setFocus();
    // Each answer is queued before the key press, since the question opens while the key is being
    // handled.
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    QTest::keyClick(empresa, Qt::Key_Escape);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // Stops the test if "Não" destroyed the panel, as the following lines dereference it.
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(empresa, Qt::Key_Escape);
    QTest::qWait(20);
    // Both a deleted and a merely hidden panel count as closed; the null check comes first so that
    // a deleted one is not dereferenced.
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The month of a date: its last day and the next month's first.
TEST_F(PainelGerencialTest, MesDoServidor)
{
    // Covers the edges of a month: its last day, the first day of a leap February, which must end
    // on the 29th, and the last day of a year, which must not slip into January.
    const std::tuple<QDate, QDate, QDate> casos[] = {
        {QDate(2024, 1, 31), QDate(2024, 1, 1), QDate(2024, 1, 31)},
        {QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2023, 12, 31), QDate(2023, 12, 1), QDate(2023, 12, 31)},
    };
    for (const auto &[dia, primeiro, ultimo] : casos) {
        // The row comes back as a list, with the first day at 0 and the last at 1.
        const QVariantList v = SelecionarValor(QStringLiteral("select * from f_data(:0)"), dia).toList();
        EXPECT_EQ(v.value(0).toDate(), primeiro);
        EXPECT_EQ(v.value(1).toDate(), ultimo);
    }
    // The current month varies from run to run, so only the fixed part, a start on day 1, is
    // checked.
    EXPECT_EQ(MesServidor().first.day(), 1);
}

} // namespace
