#include "ContasPagarTeste.h"

#include "finance/titles/payables/FormCPRPag.h"
#include "finance/titles/payables/FormCpagAprov.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/ParametrosSessao.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace documento_teste::contas_pagar {
namespace {

class JanelasContasPagarTest : public BaseContasPagar {
protected:
    void SetUp() override
    {
        BaseContasPagar::SetUp();
        DarDireitos("formcprpag");
    }

    // Every right of the login on the window key (its menu row).
    static void DarDireitos(const char *chave)
    {
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', :1)"
                                       " on conflict (privusulogin, privmenuform) do update set priva = 'S', privi = 'S', prive = 'S'"),
                        {UsuarioLogado, QString::fromLatin1(chave)});
    }
};

TEST_F(JanelasContasPagarTest, RegistroSegueAAutorizacao)
{
    auto &r = RespondedorDialogos::instancia();
    UsarAutorizacao(true);
    {
        // neither privilege: "Novo" refuses and nothing is typed
        TAberturaPorChave chave(QStringLiteral("formcprpag"));
        TFormCPRPag janela;
        EXPECT_FALSE(janela.DBRGCprSta->isHidden());
        EXPECT_TRUE(janela.tbAprovacaoContasAPagar->isHidden());   // no priv row for the approval window
        r.limpar();
        r.responder(QStringLiteral("OK"));
        janela.tbNovo->click();
        EXPECT_TRUE(r.ultimoTexto().contains(MensagemSemAutorizacaoContaPagar)) << r.ultimoTexto().toStdString();
        EXPECT_FALSE(janela.Editando());
    }
    {
        // "lançar pendente": a title typed in the window is saved pending
        Conceder("PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE");
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('pagar', 'formcpagaprov') on conflict do nothing"));
        TAberturaPorChave chave(QStringLiteral("formcprpag"));
        TFormCPRPag janela;
        janela.tbNovo->click();
        ASSERT_TRUE(janela.Editando());
        EXPECT_FALSE(janela.DBRGCprSta->isEnabled());   // he may not authorise
        janela.EditParCod->setText(QString::number(Fornecedor));
        janela.EditContaCod->setText(QString::number(ContaDespesa));
        janela.EditCCCod->setText(QString::number(CentroCusto));
        janela.DBEdit8->setText(QStringLiteral("100,00"));
        janela.DBEdit4->setText(QStringLiteral("8601"));
        janela.DBEdit9->setText(QStringLiteral("1"));
        for (int i : {1, 2}) {   // the later due date typed first: renumbered by due date
            janela.EditParcela->setText(QString::number(i));
            janela.Edit2->setText(QStringLiteral("50,00"));
            janela.MEditVenc->setDate(hoje.addDays(30 - 10 * i));
            janela.EditTCCod->setText(QString::number(TcBoleto));
            ASSERT_TRUE(janela.IncluirParcela());
        }
        EXPECT_EQ(janela.DBGridCP->rowCount(), 2);
        r.limpar();
        ASSERT_TRUE(janela.Gravar()) << r.ultimoTexto().toStdString();
        const int titulo = janela.Titulo().codigo;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod"
                                        " where cprcod = :0 and cprsta = 'P' and cprpgsta = 'P' and cprpgdvenc = current_date + 10 * cprpgcod"),
                         titulo),
                  2);
        EXPECT_FALSE(janela.tbAprovacaoContasAPagar->isHidden());
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    UsarAutorizacao(false);
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag semAutorizacao;
    EXPECT_TRUE(semAutorizacao.DBRGCprSta->isHidden());
}

// Esc on a new title empties the form, the situation too: neither "Pendente" nor "Aprovado".
TEST_F(JanelasContasPagarTest, EscNoTituloNovoLimpaASituacao)
{
    auto &r = RespondedorDialogos::instancia();
    UsarAutorizacao(true);
    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    janela.show();
    // twice: the next title proposes its situation again
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        QTest::mouseClick(janela.tbNovo, Qt::LeftButton);
        ASSERT_TRUE(janela.Editando());
        EXPECT_TRUE(janela.rbAprovado->isChecked() || janela.rbPendente->isChecked());
        r.limpar();
        r.responder(QStringLiteral("Sim"));
        QTest::keyClick(janela.EditParCod, Qt::Key_Escape);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar a alteração na conta?"))) << r.ultimoTexto().toStdString();
        EXPECT_FALSE(janela.Editando());
        EXPECT_FALSE(janela.rbAprovado->isChecked());
        EXPECT_FALSE(janela.rbPendente->isChecked());
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    UsarAutorizacao(false);
}

TEST_F(JanelasContasPagarTest, AprovacaoPelaJanela)
{
    UsarAutorizacao(true);
    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    auto t = Titulo(8611);
    t.situacao = QStringLiteral("P");
    Salvar(t, {true, true, true});
    DarDireitos("formcpagaprov");
    TAberturaPorChave chave(QStringLiteral("formcpagaprov"));
    TFormCpagAprov janela;
    EXPECT_FALSE(janela.tbGravar->isEnabled());
    janela.Selecionar();
    ASSERT_EQ(janela.DBGrid1->rowCount(), 2);
    EXPECT_TRUE(janela.tbGravar->isEnabled());
    janela.MarcarTodas();
    EXPECT_EQ(janela.Marcadas(), 2);
    janela.MarcarTodas();
    EXPECT_EQ(janela.Marcadas(), 0);
    EXPECT_EQ(janela.TotalMarcado(), Decimal(0));
    janela.MarcarLinha(0);
    EXPECT_EQ(janela.TotalMarcado(), D("50.00"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // the account cell: a code is described, an unknown one opens the list (none chosen empties it)
    janela.DBGrid1->item(0, TFormCpagAprov::ColConta)->setText(QString::number(ContaReceita));
    EXPECT_EQ(janela.DBGrid1->item(0, TFormCpagAprov::ColContaDes)->text(), QStringLiteral("RECEITA DOC"));
    r.limpar();
    r.responderTecla(Qt::Key_Escape);
    janela.DBGrid1->item(1, TFormCpagAprov::ColConta)->setText(QStringLiteral("4299"));
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(janela.DBGrid1->item(1, TFormCpagAprov::ColConta)->text().isEmpty());
    janela.DBGrid1->item(1, TFormCpagAprov::ColConta)->setText(QString::number(ContaDespesa));
    r.limpar();
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(janela.Aprovar());
    EXPECT_TRUE(r.ultimoTexto().contains(MensagemAprovados)) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.DBGrid1->rowCount(), 1);   // rebuilt: the other instalment is still pending
    EXPECT_EQ(janela.Marcadas(), 0);
}


TEST_F(JanelasContasPagarTest, CodigosPorCNPJEContaContabilEParcelaExistente)
{
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12.345.678/0001-90' where parcod = :0"), Fornecedor);
    ExecutarComando(QStringLiteral("update conta set conta_conta_contabil = '2.1.1' where conta_id = :0"), ContaDespesa);
    ExecutarComando(QStringLiteral("update centro_custo set cc_codigo = '07' where cc_id = :0"), CentroCusto);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (4234, 'SEM PAPEL JANELA') on conflict do nothing"));
    UsarAutorizacao(false);
    const int nivel = NivelMaximoCentroCusto;
    NivelMaximoCentroCusto = 1;   // the company's last level: the centre's
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    NivelMaximoCentroCusto = nivel;
    janela.tbNovo->click();
    ASSERT_TRUE(janela.Editando());
    auto &r = RespondedorDialogos::instancia();

    // each code typed in the other kind of its button becomes the system code, described
    struct Caso {
        QLineEdit *edit;
        QToolButton *seta, *botao;
        const char *outroTipo, *digitado;
        int codigo;
        QLineEdit *descricao;
        const char *nome;
    };
    const Caso casos[] = {
        {janela.EditParCod, janela.bbSetaPar, janela.bbPar, "CNPJ/CPF", "12345678000190", Fornecedor, janela.EditParDes, "JOSE DA SILVA FORNECEDOR"},
        {janela.EditContaCod, janela.bbSetaConta, janela.bbConta, "Cont.", "2.1.1", ContaDespesa, janela.EditContaDes, "DESPESA DOC"},
        {janela.EditCCCod, janela.bbSetaCC, janela.bbCC, "Cont.", "07", CentroCusto, janela.EditCCDes, "CENTRO PAGAR"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.seta->click();
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.outroTipo));
        c.edit->setText(QString::fromLatin1(c.digitado));
        janela.SairCodigo(c.edit);
        EXPECT_EQ(c.edit->text(), QString::number(c.codigo));
        EXPECT_TRUE(c.descricao->text().startsWith(QString::fromUtf8(c.nome))) << c.descricao->text().toStdString();
        c.seta->click();
    }
    EXPECT_EQ(janela.EditParFan->text(), QStringLiteral("JOSE"));

    // a party of none of the roles is not offered: its code opens the list, none chosen clears it
    r.limpar();
    r.responderTecla(Qt::Key_Escape);
    janela.EditParCod->setText(QStringLiteral("4234"));
    janela.SairCodigo(janela.EditParCod);
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(janela.EditParCod->text().isEmpty());
    EXPECT_TRUE(janela.EditParDes->text().isEmpty());

    // an instalment number that exists asks what to do with it
    janela.DBEdit8->setText(QStringLiteral("100,00"));
    janela.EditParcela->setText(QStringLiteral("1"));
    janela.Edit2->setText(QStringLiteral("100,00"));
    janela.MEditVenc->setDate(hoje.addDays(5));
    janela.EditTCCod->setText(QString::number(TcBoleto));
    ASSERT_TRUE(janela.IncluirParcela());
    r.limpar();
    r.responder(QStringLiteral("Alterar"));
    janela.EditParcela->setText(QStringLiteral("1"));
    janela.SairParcela();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("100,00"));
    EXPECT_EQ(janela.EditTCCod->text(), QString::number(TcBoleto));
    r.limpar();

    // Enter in the competence date adds the instalment typed
    janela.EditParcela->setText(QStringLiteral("2"));
    janela.Edit2->setText(QStringLiteral("10,00"));
    janela.MEditVenc->setDate(hoje.addDays(40));
    janela.EditTCCod->setText(QString::number(TcBoleto));
    QTest::keyClick(janela.MkEditComp, Qt::Key_Return);
    ASSERT_EQ(janela.Titulo().parcelas.size(), 2);
    EXPECT_EQ(janela.Titulo().parcelas[1].valor, D("10"));
    janela.DBGridCP->setCurrentCell(1, 0);
    r.limpar();
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    janela.EditParcela->setText(QStringLiteral("2"));
    janela.SairParcela();
    ASSERT_EQ(janela.Titulo().parcelas.size(), 1);
    r.limpar();

    // the apportionment: Enter in the observation adds the row; a value typed in the grid gives
    // every row its share of the title
    janela.EditRatCCCod->setText(QString::number(CentroCusto));
    janela.EditRatVl->setText(QStringLiteral("100,00"));
    QTest::keyClick(janela.MemoRcObs, Qt::Key_Return);
    ASSERT_EQ(janela.Titulo().rateio.size(), 1);
    EXPECT_EQ(janela.Titulo().rateio[0].percentual, Decimal(0));   // typed in the panel: no share
    janela.DBGrid1->item(0, 2)->setText(QStringLiteral("25,00"));
    EXPECT_EQ(janela.Titulo().rateio[0].valor, D("25"));
    EXPECT_EQ(janela.Titulo().rateio[0].percentual, D("25"));
    EXPECT_EQ(janela.LblRateio->text(), QStringLiteral("25,00"));

    // Esc while a cell of the apportionment is typed asks about that typing only: No keeps it,
    // Sim gives it up; the title stays in edit either way
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.DBGrid1->setFocus();
    janela.DBGrid1->editItem(janela.DBGrid1->item(0, 2));
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != janela.DBGrid1 && janela.DBGrid1->isAncestorOf(editor));
    for (const char *resposta : {"Não", "Sim"}) {
        SCOPED_TRACE(resposta);
        r.limpar();
        r.responder(QString::fromUtf8(resposta));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"))) << r.ultimoTexto().toStdString();
        const QWidget *depois = QApplication::focusWidget();
        EXPECT_EQ(depois == editor, QString::fromUtf8(resposta) == QLatin1String("Não"));
        EXPECT_TRUE(janela.Editando());
    }
    r.limpar();
    EXPECT_EQ(janela.Titulo().rateio[0].valor, D("25"));
    // the centre typed again and left asks what to do with its row: Alterar loads it, Excluir removes it
    struct CasoRateio {
        const char *resposta;
        const char *valorNoPainel;
        int linhas;
    };
    for (const CasoRateio &c : {CasoRateio{"Alterar", "25,00", 1}, CasoRateio{"Cancelar", "", 1}, CasoRateio{"Excluir", "", 0}}) {
        SCOPED_TRACE(c.resposta);
        r.limpar();
        r.responder(QString::fromLatin1(c.resposta));
        const bool exclui = QString::fromLatin1(c.resposta) == QLatin1String("Excluir");
        if (exclui) r.responder(QStringLiteral("Sim"));   // "Tem certeza que deseja excluir?"
        janela.EditRatCCCod->setText(QString::number(CentroCusto));
        janela.SairRateio();
        EXPECT_TRUE(r.textos().value(0).endsWith(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.textos().join(u'|').toStdString();
        EXPECT_EQ(r.pendentes(), 0);
        EXPECT_EQ(janela.EditRatVl->text(), QString::fromLatin1(c.valorNoPainel));
        EXPECT_EQ(janela.Titulo().rateio.size(), c.linhas);
        janela.LimparPaineis();
    }
    r.limpar();
    EXPECT_EQ(PercentualRateioPagar(D("1"), D("3")), D("33.3333"));
    EXPECT_EQ(PercentualRateioPagar(D("1"), Decimal(0)), Decimal(0));
}

// The apportionment's shares follow its values over two rows: the value typed in the grid
// stays and gives every row its share; the title value changed gives the shares their new
// size; a row changed in the panel follows too. No share is ever typed.
TEST_F(JanelasContasPagarTest, RateioPercentuaisSeguemOsValores)
{
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (4241, 'OUTRO CENTRO', 1) on conflict do nothing"));
    UsarAutorizacao(false);
    const int nivel = NivelMaximoCentroCusto;
    NivelMaximoCentroCusto = 1;
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    NivelMaximoCentroCusto = nivel;
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.tbNovo->click();
    ASSERT_TRUE(janela.Editando());
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    const auto digitar = [](QLineEdit *e, const char *texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(texto));
    };
    digitar(janela.DBEdit8, "100,00");
    for (const auto &[centro, valor] : {std::pair{CentroCusto, "60,00"}, std::pair{4241, "40,00"}}) {
        digitar(janela.EditRatCCCod, QString::number(centro).toLatin1().constData());
        digitar(janela.EditRatVl, valor);
        janela.MemoRcObs->setFocus();
        QTest::keyClick(janela.MemoRcObs, Qt::Key_Return);
    }
    ASSERT_EQ(janela.Titulo().rateio.size(), 2) << r.textos().join(u'|').toStdString();
    QStringList titulos;
    for (int c = 0; c < janela.DBGrid1->columnCount(); ++c) titulos << janela.DBGrid1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"C.Custo", "Descrição", "Valor", "Obs."})) << "no share column to type";

    struct Passo {
        const char *nome;
        std::function<void()> acao;
        const char *valores, *percentuais, *rodape;
    };
    const auto rateio = [&janela](bool percentual) {
        QStringList l;
        for (const auto &x : janela.Titulo().rateio) l << (percentual ? x.percentual : x.valor).paraTextoBR(2, false);
        return l.join(u' ');
    };
    const Passo passos[] = {
        {"linhas do painel: sem percentual", [] {}, "60,00 40,00", "0,00 0,00", "0,00"},
        {"valor digitado na grade", [&] {
             janela.DBGrid1->setFocus();
             janela.DBGrid1->setCurrentCell(0, 2);
             janela.DBGrid1->editItem(janela.DBGrid1->item(0, 2));
             QWidget *editor = QApplication::focusWidget();
             ASSERT_TRUE(editor && janela.DBGrid1->isAncestorOf(editor));
             QTest::keyClick(editor, Qt::Key_End);
             for (int i = 0; i < 8; ++i) QTest::keyClick(editor, Qt::Key_Backspace);
             QTest::keyClicks(editor, QStringLiteral("30,00"));
             QTest::keyClick(editor, Qt::Key_Return);
             Usuario::processar();   // the grid takes the typed cell when its editor closes
         }, "30,00 40,00", "30,00 40,00", "70,00"},
        {"valor do título alterado", [&] {
             digitar(janela.DBEdit8, "200,00");
             janela.EditRatCCCod->setFocus();
         }, "30,00 40,00", "15,00 20,00", "35,00"},
        {"linha alterada no painel", [&] {
             r.responder(QStringLiteral("Alterar"));   // "Registro já existente. O que deseja fazer?"
             digitar(janela.EditRatCCCod, "4241");
             janela.EditRatVl->setFocus();
             digitar(janela.EditRatVl, "170,00");
             janela.MemoRcObs->setFocus();
             QTest::keyClick(janela.MemoRcObs, Qt::Key_Return);
         }, "30,00 170,00", "15,00 85,00", "100,00"},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        p.acao();
        EXPECT_EQ(rateio(false).toStdString(), p.valores);
        EXPECT_EQ(rateio(true).toStdString(), p.percentuais);
        EXPECT_EQ(janela.LblRateio->text().toStdString(), p.rodape);
        EXPECT_EQ(r.pendentes(), 0);
    }
    r.limpar();
}

TEST_F(JanelasContasPagarTest, EspacoVoltaAoCodigoDoSistema)
{
    UsarAutorizacao(false);
    const int nivel = NivelMaximoCentroCusto;
    NivelMaximoCentroCusto = 1;
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    NivelMaximoCentroCusto = nivel;
    janela.tbNovo->click();
    ASSERT_TRUE(janela.Editando());
    auto &r = RespondedorDialogos::instancia();

    // with the button on the other kind, Space puts it back on the system code and lists; the
    // code chosen stays when the edit is left
    struct Caso {
        QLineEdit *edit;
        QToolButton *seta, *botao;
        const char *sistema;
        QLineEdit *descricao;
    };
    const Caso casos[] = {
        {janela.EditParCod, janela.bbSetaPar, janela.bbPar, "Codigo", janela.EditParDes},
        {janela.EditContaCod, janela.bbSetaConta, janela.bbConta, "Sist.", janela.EditContaDes},
        {janela.EditCCCod, janela.bbSetaCC, janela.bbCC, "Sist.", janela.EditCCDes},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sistema);
        c.edit->clear();
        c.seta->click();
        ASSERT_NE(c.botao->text(), QString::fromLatin1(c.sistema));
        r.limpar();
        r.responderTecla(Qt::Key_Return);   // the first row of the list
        QTest::keyClick(c.edit, Qt::Key_Space);
        EXPECT_EQ(r.pendentes(), 0);
        EXPECT_EQ(c.botao->text(), QString::fromLatin1(c.sistema));
        const QString escolhido = c.edit->text();
        EXPECT_GT(escolhido.toInt(), 0) << escolhido.toStdString();
        EXPECT_FALSE(escolhido.contains(u' '));
        EXPECT_FALSE(c.descricao->text().isEmpty());
        janela.SairCodigo(c.edit);
        EXPECT_EQ(c.edit->text(), escolhido);
        EXPECT_FALSE(c.descricao->text().isEmpty());
    }
    r.limpar();
}

TEST_F(JanelasContasPagarTest, CabecalhoTravadoParaTituloDeNotaOuCTe)
{
    UsarAutorizacao(true);
    Conceder("PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE");
    // pending titles (no document) are edited in the window; one from an invoice or a CT-e keeps
    // company, partner, account, cost centre, value and number locked
    struct Caso {
        const char *nome;
        const char *origem;   // column set on the saved title, or none
        bool cabecalhoAberto;
    };
    const Caso casos[] = {{"manual", nullptr, true}, {"nota", "cprnfcod", false}, {"cte", "cprctecod", false}};
    int documento = 8560;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Titulo(++documento);
        t.situacao = QStringLiteral("P");
        const int titulo = Salvar(t, {true, true, false});
        ASSERT_GT(titulo, 0);
        // the column comes from this table, never from input
        if (c.origem)
            ExecutarComando(QStringLiteral("update cpr set %1 = 77 where cprempparcod = :0 and cprcod = :1").arg(QString::fromLatin1(c.origem)),
                            QVariantList{Empresa, titulo});
        TAberturaPorChave chave(QStringLiteral("formcprpag"));
        TFormCPRPag janela;
        janela.Carregar(Empresa, titulo);
        janela.tbAlterar->click();
        ASSERT_TRUE(janela.Editando());
        for (QLineEdit *e : {janela.EditParCod, janela.EditContaCod, janela.EditCCCod, janela.DBEdit8, janela.DBEdit4})
            EXPECT_EQ(e->isReadOnly(), !c.cabecalhoAberto) << e->objectName().toStdString();
        for (QToolButton *b : {janela.bbPar, janela.bbSetaPar, janela.bbSetaConta, janela.bbSetaCC})
            EXPECT_EQ(b->isEnabled(), c.cabecalhoAberto) << b->objectName().toStdString();
        // a saved title's company stays; the series and the lists of the instalments stay open
        EXPECT_TRUE(janela.DBEditEmpCod->isReadOnly());
        EXPECT_FALSE(janela.DBEdit9->isReadOnly());
        EXPECT_TRUE(janela.bbTC->isEnabled());
    }
    // a new title: the company is typed too
    TAberturaPorChave chave(QStringLiteral("formcprpag"));
    TFormCPRPag janela;
    janela.tbNovo->click();
    ASSERT_TRUE(janela.Editando());
    EXPECT_FALSE(janela.DBEditEmpCod->isReadOnly());
    EXPECT_TRUE(janela.bbEmp->isEnabled());
}

} // namespace
} // namespace documento_teste::contas_pagar
