// The register lists and the fiscal report windows: each opens by its menu key and its print
// reaches the viewer (or the print manager) with its pairs in order; the customer list's whole
// numbers, dates and "S"/"N", its failure shown as a warning; the access control's grouping;
// the PIS/COFINS apuration on the logged company; several companies of the mining report.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/DefinicoesRelatoriosCadastrosFiscais.h"
#include "reports/windows/FormLFApPISCOFINS.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// One request as the viewer hook received it, the pairs flattened to "name=value" in the order
// sent. The format starts at -1, a value none of these tests expects, so an unfilled one stands
// out.
struct PedidoCadastroFiscal {
    QString relatorio;
    QStringList pares;
    int formato = -1;
};

// Nothing is printed in these tests: two hooks replace the print manager and the viewer and record
// what each would have been given. The lists grow for the length of one test.
class RelatoriosCadastrosFiscaisTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9127, 'USUARIO RELATORIO') on conflict do nothing"));
        ParceiroUsuarioLogado = 9127;
        UsuarioLogado = QStringLiteral("zorvane");
        EmpresaAtual = 1;
        RegistrarVisualizadorRelatorios();
        RegistrarJanelasRelatorios();
        // Set after both registrations, so the recording hooks are the ones in force when a window
        // prints. Keys and texts are added together, so the same index in both lists belongs to
        // one print.
        DefinirAberturaGerenciadorImpressao([this](const QString &c, const QString &t) {
            chaves << c;
            textos << t;
        });
        // The lambda holds this fixture's address, which is why TearDown has to clear the hook
        // before the object goes away.
        DefinirExibidorRelatorio([this](const TRelatorioJasper &r, int formato) {
            PedidoCadastroFiscal p{r.Relatorio(), {}, formato};
            for (const auto &[n, v] : r.Parametros()) p.pares << n + u'=' + v;
            pedidos << p;
        });
    }
    void TearDown() override
    {
        // The windows are gathered as QPointer before the first is deleted. If deleting one takes
        // another with it, that pointer is null and its delete does nothing.
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormRelatorioParametros *>(w) || qobject_cast<TFormLFApPISCOFINS *>(w)) janelas << w;
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
        DefinirExibidorRelatorio({});
        RespondedorDialogos::instancia().limpar();
    }
    // Finds a window by its object name, which carries the class name. Windows already closed but
    // not yet deleted are passed over because they are not visible.
    template <class W>
    static W *Aberta(const QString &classe)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<W *>(w); f && f->objectName() == classe && f->isVisible()) return f;
        return nullptr;
    }
    // Takes the value of the first pair with this name. The "=" is part of the comparison, so
    // asking for P_DTCAD does not match P_DTCADDE; "P_RCA=12" is cut after 5 + 1 characters and
    // gives "12". The marker for a missing pair keeps it apart from one sent empty.
    static QString Valor(const QString &texto, const char *nome)
    {
        for (const QString &par : texto.split(u'&'))
            if (par.startsWith(QLatin1String(nome) + u'=')) return par.mid(int(qstrlen(nome)) + 1);
        return QStringLiteral("<ausente>");
    }
    // Today by the database server, not by this machine, as the windows take their dates from
    // there. The viewer receives 2024-03-05 where the print manager receives 05/03/2024, hence two
    // forms.
    static QString hoje() { return DataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd")); }
    static QString hojeCurto() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }
    QStringList chaves, textos;
    QList<PedidoCadastroFiscal> pedidos;
};

struct LinhaCadastroFiscal {
    const char *chave;
    const char *classe;
    const char *relatorio;
    QStringList esperado;   // the pairs after P_USU ($d today); print manager: the one text ($b today)
};

TEST_F(RelatoriosCadastrosFiscaisTest, CadaJanelaAbrePelaChaveEImprimeALinhaDoRelatorio)
{
    // These rows are the windows as they open, with nothing typed. The order of the pairs counts,
    // since whole lists and whole texts are compared.
    const LinhaCadastroFiscal linhas[] = {
        {"formrellistacliente", "TFormRelListaCliente", "RELATORIO_CLIENTE",
         {"P_RCA=0&P_LOC=0&P_UF=0&P_MUN=0&P_ROTA=0&P_RA=0&P_GRUPOCLI=0&P_AV=0&P_CLIBLOQ=0&P_AGRUP=1&P_ORDEM=1&P_DTCAD=S&P_DTCADDE=$b&"
          "P_DTCADATE=$b&P_DTCOMP=S&P_DTCOMPDE=$b&P_DTCOMPATE=$b&P_FORN=0&P_PRO=0"}},
        {"formrellistaforn", "TFormRelListaForn", "zb_lista_fornecedor",
         {"P_EMP=0", "P_UF=0", "P_MUN=0", "P_FORNBLOQ=0", "P_AGRUP=0", "P_ORDEM=0", "P_DTQD=S", "P_DTDE=$d", "P_DTATE=$d", "P_FORN=0", "P_RA=0"}},
        {"formrelcontroleacesso", "TFormRelControleAcesso", "zb_controle_acesso", {"P_EMP=0", "P_FUNCOD=0", "P_AMB=0", "P_ROT=0", "P_GRUPO=1"}},
        {"formrelapuracaoicmsanalitico", "TFormRelApuracaoICMSAnalitico", "zb_apuracao_icms_analitico",
         {"P_DTQD=N", "P_TPDT=1", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_APR=1"}},
        {"formrelapuracaoipi", "TFormRelApuracaoIPI", "zb_apuracao_ipi", {"P_DTINI=$d", "P_DTFIM=$d", "P_EMP=0"}},
        {"formrelentrsaiproduto", "TFormRelEntrSaiProduto", "zb_fiscal_entradasaida_produto", {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_APR=1"}},
        {"formrelanuallavra", "TFormRelAnualLavra", "zb_anual_lavra", {"P_DTDE=$d", "P_DTATE=$d", "P_CLI=0", "P_EMP=0"}},
    };
    // Ties the table to the definitions: a window added without a row here fails at once instead
    // of going untested.
    ASSERT_EQ(std::size(linhas), size_t(DefinicoesRelatoriosCadastrosFiscais().size()));
    for (const LinhaCadastroFiscal &l : linhas) {
        SCOPED_TRACE(l.chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(l.chave)));
        auto *f = Aberta<TFormRelatorioParametros>(QString::fromLatin1(l.classe));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Definicao().chave, QString::fromLatin1(l.chave));
        // A definition with an operation key prints through the print manager as one text; the
        // others go to the viewer as separate pairs.
        if (!f->Definicao().operacao.isEmpty()) {
            f->BotoesFormato->button(2)->setChecked(true);   // not read: the print manager chooses
            f->bbImprimir->click();
            // Exactly one for the whole loop: the customer list is the single row here that takes
            // this branch. A second one would need a running count.
            ASSERT_EQ(textos.size(), 1);
            EXPECT_EQ(chaves.back(), QString::fromLatin1(l.relatorio));
            EXPECT_EQ(textos.back(), QString(l.esperado.value(0)).replace(QStringLiteral("$b"), hojeCurto()));
        } else {
            f->BotoesFormato->button(2)->setChecked(true);
            // The count before the click shows that the request examined is the one this window
            // made and not an earlier one.
            const int antes = int(pedidos.size());
            f->bbImprimir->click();
            ASSERT_EQ(pedidos.size(), antes + 1);
            EXPECT_EQ(pedidos.back().relatorio, QString::fromLatin1(l.relatorio));
            // The id of the checked format button is passed on unchanged as the format number.
            EXPECT_EQ(pedidos.back().formato, 2);
            // The user comes first and is not in the rows, because the print adds it to the
            // window's own filters.
            QStringList esperado{QStringLiteral("P_USU=9127")};
            // Each pair is copied on purpose: replace changes the text in place and the table is
            // const.
            for (QString p : l.esperado) esperado << p.replace(QStringLiteral("$d"), hoje());
            EXPECT_EQ(pedidos.back().pares, esperado);
        }
        f->close();
    }
}

TEST_F(RelatoriosCadastrosFiscaisTest, CabecalhosETitulos)
{
    const std::pair<TDefinicaoJanelaRelatorio, const char *> casos[] = {
        {DefinicaoRelListaCliente(), "Relatório Lista de Clientes"},
        {DefinicaoRelListaForn(), "Lista de Fornecedor"},
        {DefinicaoRelControleAcesso(), "Relatório Controle de Acesso"},
        {DefinicaoRelApuracaoICMSAnalitico(), "Relatório Apuração de ICMS Analítico"},
        {DefinicaoRelApuracaoIPI(), "Relatório Apuração de IPI"},
        {DefinicaoRelEntrSaiProduto(), "Relatório Entrada/Saida por Produto"},
        {DefinicaoRelAnualLavra(), "Relatório Anual de Lavra"},
    };
    // Built straight from the definition, without the menu. The title is compared by its beginning
    // only, while the header has to equal the definition's text.
    for (const auto &[d, titulo] : casos) {
        TFormRelatorioParametros f(d);
        EXPECT_TRUE(f.windowTitle().startsWith(QString::fromUtf8(titulo))) << f.windowTitle().toStdString();
        EXPECT_EQ(f.Panel5->text(), d.cabecalho);
    }
}

TEST_F(RelatoriosCadastrosFiscaisTest, ConsultasDosLookupsValem)
{
    // Counts the queries run, for the check at the end of the test.
    int consultas = 0;
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosCadastrosFiscais()) {
        for (const TFiltroRelatorio &f : d.filtros) {
            SCOPED_TRACE((d.classe + u' ' + f.parametro).toStdString());
            if (!f.sqlLista.isEmpty()) {
                QString lista = f.sqlLista.trimmed();
                // The list is wrapped in a subquery below, where a closing semicolon would be a
                // syntax error.
                if (lista.endsWith(u';')) lista.chop(1);
                // Runs the query on the database with "%" as the search text. Counting over it
                // checks tables, columns and parameters without reading the rows.
                EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"), QVariantList{QStringLiteral("%")}));
                ++consultas;
            }
            if (!f.sqlDescricao.isEmpty()) {
                // A numeric code column refuses text and a text column is asked with text, so the
                // sample code follows the filter's kind.
                const QVariant codigo = f.somenteNumeros ? QVariant(1) : QVariant(QStringLiteral("SP"));
                EXPECT_NO_THROW(SelecionarValor(f.sqlDescricao, QVariantList{codigo}));
                ++consultas;
            }
        }
    }
    // Without a lower bound the test would pass with no definitions or with lookups that had lost
    // their SQL.
    EXPECT_GT(consultas, 30);
}

// Customer list: every code a whole number ("0012" is 12, a text that is none is 0), "UF" as
// typed or 0, dates "dd/MM/yyyy", "Qualquer Data" "S"/"N"; a typed "&" cannot add a pair.
TEST_F(RelatoriosCadastrosFiscaisTest, ListaDeClientesTexto)
{
    TFormRelListaCliente f;
    f.show();
    // The first date is after the second one. The window neither swaps nor refuses them:
    // 05/03/2024 and 31/01/2024 go out as they stand, as checked below.
    f.Controle<QDateEdit>(QStringLiteral("P_DTCADDE"))->setDate(QDate(2024, 3, 5));
    f.Controle<QDateEdit>(QStringLiteral("P_DTCADATE"))->setDate(QDate(2024, 1, 31));
    f.Controle<QDateEdit>(QStringLiteral("P_DTCOMPATE"))->setDate(QDate(2024, 2, 29));
    // Typed values first, then what has to be sent for them, the latter with the "env" prefix.
    struct Caso {
        const char *rca, *uf, *rota;
        bool qualquer;
        const char *envRca, *envUf, *envRota, *envQualquer;
    } casos[] = {
        {"0012", "SP", "", true, "12", "SP", "0", "S"},
        {"", "", "7", false, "0", "0", "7", "N"},
        {"x1", "sp&P_RCA=9", "abc", true, "0", "sp%26P_RCA%3D9", "0", "S"},
    };
    // The cases share one window, so each sets the same four controls again and leaves nothing
    // over from the case before.
    for (const Caso &c : casos) {
        f.Controle<QLineEdit>(QStringLiteral("P_RCA"))->setText(QString::fromUtf8(c.rca));
        f.Controle<QLineEdit>(QStringLiteral("P_UF"))->setText(QString::fromUtf8(c.uf));
        f.Controle<QLineEdit>(QStringLiteral("P_ROTA"))->setText(QString::fromUtf8(c.rota));
        f.Controle<QCheckBox>(QStringLiteral("P_DTCAD"))->setChecked(c.qualquer);
        f.bbImprimirClick();
        // The last text is taken, since each case adds one to the list.
        const QString t = textos.back();
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(Valor(t, "P_RCA"), QString::fromUtf8(c.envRca));
        EXPECT_EQ(Valor(t, "P_UF"), QString::fromUtf8(c.envUf));
        EXPECT_EQ(Valor(t, "P_ROTA"), QString::fromUtf8(c.envRota));
        EXPECT_EQ(Valor(t, "P_DTCAD"), QString::fromUtf8(c.envQualquer));
        EXPECT_EQ(Valor(t, "P_DTCADDE"), QStringLiteral("05/03/2024"));
        EXPECT_EQ(Valor(t, "P_DTCADATE"), QStringLiteral("31/01/2024"));
        EXPECT_EQ(Valor(t, "P_DTCOMPATE"), QStringLiteral("29/02/2024"));
        // The number of pairs does not depend on what was typed. In the third case an unescaped
        // "sp&P_RCA=9" would make 20 instead of 19.
        EXPECT_EQ(t.split(u'&').size(), 19);
        EXPECT_FALSE(t.endsWith(u'&'));
    }
}

// No layout for "RELATORIO_CLIENTE": the print manager's abort shown as a warning, the window stays.
TEST_F(RelatoriosCadastrosFiscaisTest, ListaDeClientesSemLayoutAvisa)
{
    TFormRelListaCliente f;
    f.show();
    // Two kinds of failure: an abort, which is thrown without a text and shows "Operation
    // aborted", and an ordinary exception with its own message.
    for (const std::pair<bool, const char *> &falha : {std::pair{true, "Operation aborted"}, std::pair{false, "Layout indisponível."}}) {
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([falha](const QString &, const QString &) -> bool {
            if (falha.first) throw Abortar();
            throw Excecao(QString::fromUtf8(falha.second));
        }));
        // The answer is queued before the click, because the warning opens inside it and would
        // otherwise have nobody to close it.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprimirClick();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(falha.second)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_TRUE(f.isVisible());
    }
    // Confirms that no dialog appeared beyond the two that were answered.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Access control grouped by "Rotina" sends 2; the supplier list's typed state goes as typed;
// three companies of the mining report go as their comma list.
TEST_F(RelatoriosCadastrosFiscaisTest, AgrupamentoUFEVariasEmpresas)
{
    TFormRelatorioParametros acesso(DefinicaoRelControleAcesso());
    auto *grupo = acesso.Controle<QComboBox>(QStringLiteral("P_GRUPO"));
    ASSERT_TRUE(grupo);
    // The second item sends "2" and the table above has "1" for the untouched box: the number sent
    // is the position plus one.
    grupo->setCurrentIndex(1);
    EXPECT_EQ(grupo->currentText(), QStringLiteral("Rotina"));
    // Parametros gives the pairs without printing, so neither hook is involved.
    EXPECT_TRUE(acesso.Parametros().contains(qMakePair(QStringLiteral("P_GRUPO"), QStringLiteral("2"))));

    TFormRelatorioParametros forn(DefinicaoRelListaForn());
    forn.Controle<QLineEdit>(QStringLiteral("P_UF"))->setText(QStringLiteral("MG"));
    EXPECT_TRUE(forn.Parametros().contains(qMakePair(QStringLiteral("P_UF"), QStringLiteral("MG"))));

    TFormRelatorioParametros lavra(DefinicaoRelAnualLavra());
    const int i = lavra.IndiceFiltro(QStringLiteral("P_EMP"));
    // With several companies chosen, the code field holds a fixed word and the list is in the
    // description field. The pair has to take its value from the description, or the report would
    // receive the word.
    qobject_cast<QLineEdit *>(lavra.ControleFiltro(i))->setText(QStringLiteral("VÁRIOS"));
    qobject_cast<QLineEdit *>(lavra.DescricaoFiltro(i))->setText(QStringLiteral("1,2,3"));
    EXPECT_TRUE(lavra.Parametros().contains(qMakePair(QStringLiteral("P_EMP"), QStringLiteral("1,2,3"))));
}

// PIS/COFINS: opened by its key, both dates at the server date; "&Gerar" on 5 March 2024 asks
// the report on screen with the logged company; Esc closes the window.
TEST_F(RelatoriosCadastrosFiscaisTest, ApuracaoPISCOFINS)
{
    // Set before the window opens and different from SetUp's 1, so the P_EMP=3 expected below can
    // only come from the logged company.
    EmpresaAtual = 3;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formlfappiscofins")));
    auto *f = Aberta<TFormLFApPISCOFINS>(QStringLiteral("TFormLFApPISCOFINS"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Dti->date(), DataHoraServidor().date());
    EXPECT_EQ(f->Dtf->date(), DataHoraServidor().date());
    EXPECT_EQ(f->Panel5->text(), QStringLiteral("APURAÇÃO DE PIS/COFINS [v17.02.01.1]"));
    f->Dti->setDate(QDate(2024, 3, 5));
    f->Dtf->setDate(QDate(2024, 3, 5));
    f->tbGerar->click();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.back().relatorio, QStringLiteral("zb_apura_piscofins_resumo"));
    // This window has no format choice; 0 is the number it passes to show the report on screen.
    EXPECT_EQ(pedidos.back().formato, 0);
    EXPECT_EQ(pedidos.back().pares,
              (QStringList{QStringLiteral("P_USU=9127"), QStringLiteral("P_DTINI=2024-03-05"), QStringLiteral("P_DTFIM=2024-03-05"), QStringLiteral("P_EMP=3")}));
    // Enter moves on
    f->activateWindow();
    // The key goes to the date field directly, but the focus check needs the window to be active,
    // which is why it is activated first.
    f->Dti->setFocus();
    QTest::keyClick(f->Dti, Qt::Key_Return);
    EXPECT_NE(f->focusWidget(), f->Dti);
    // Esc may delete the window, so from here on it is reached through a pointer that turns null.
    QPointer<TFormLFApPISCOFINS> janela(f);
    f->activateWindow();
    f->Dti->setFocus();
    QTest::keyClick(f->Dti, Qt::Key_Escape);
    // Lets a close or deletion that was only posted take place before the check, which accepts a
    // window that is gone as well as one that is hidden.
    QTest::qWait(20);
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
}

} // namespace
