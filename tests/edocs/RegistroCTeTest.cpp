// The CT-e register: the tax group of the operation, the ICMS, the invoices' value, the
// instalments' checks, the first save and the refusals, and the window that binds them.
#include "CTeTeste.h"

#include "edocs/cte/FormCTe.h"
#include "edocs/cte/FormCTeConfig.h"
#include "edocs/cte/FormCTeIncluirNF.h"
#include "edocs/cte/FormCTeSefaz.h"
#include "edocs/cte/RegistroCTe.h"
#include "edocs/cte/SelecaoNotasCTe.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/LetrasAlt.h"
#include "support/AtalhoBotao.h"
#include "support/DesktopTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

class RegistroCTeTest : public CTeTeste {
protected:
    void SetUp() override
    {
        CTeTeste::SetUp();
        // the window's write actions follow the login's rights: the built-in login holds them all
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        CTeTeste::TearDown();
    }
    // The customer's invoices a fiscal CT-e may carry, of any date.
    static TFiltroNotasCTe todasDoCliente()
    {
        TFiltroNotasCTe f;
        f.statusOperacao = QStringLiteral("C");
        f.destinatario = Cliente;
        f.empresa = EmpresaNormal;
        f.qualquerData = true;
        return f;
    }
    TDadosCTe novo(const QList<int> &notas)
    {
        TDadosCTe c = TRegistroCTe::Novo(EmpresaNormal);
        c.ctedestparcod = Cliente;
        c.cteopnfcod = OpFrete;
        c.ctedtemi = QDate(2026, 12, 10);
        c.ctedtsai = QDate(2026, 12, 10);
        c.ctevl = Decimal(1000);
        TRegistroCTe::AplicarGrupoTributacao(c);
        QList<TNotaCTe> r;
        for (const TNotaSelecaoCTe &n : SelecionarNotasCTe(todasDoCliente()))
            if (notas.contains(n.nota.nfcod)) r << n.nota;
        TRegistroCTe::AdicionarNotas(c, r);
        return c;
    }
    static QString mensagemDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // The invoice picker shown, every date listed ("Qualquer Data", "Selecionar"), the steps run
    // on it while it is open.
    static void abrirSeletor(TFormCTeIncluirNF &picker, const std::function<void(TFormCTeIncluirNF &, Usuario &)> &passos)
    {
        RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
            auto *aberto = qobject_cast<TFormCTeIncluirNF *>(d);
            ASSERT_TRUE(aberto);
            Usuario u(aberto);
            u.clicar(aberto->cbQualquerData->text().remove(u'&'));
            u.clicar(aberto->bbSelecionar->text().remove(u'&'));
            passos(*aberto, u);
        });
        picker.exec();
    }
};

TEST_F(RegistroCTeTest, GrupoDeTributacaoICMSNotasEParcelas)
{
    const int nf1 = notaAutorizada(701), nf2 = notaAutorizada(702);
    TDadosCTe c = novo({nf1, nf2});
    ASSERT_EQ(c.notas.size(), 2);
    EXPECT_EQ(c.ctevlmerc, Decimal(80));   // two invoices of 2 × 10 + 2 × 10
    EXPECT_EQ(c.ctecstcod, 0);
    EXPECT_EQ(c.ctecfopcod, 5353);
    EXPECT_EQ(c.ctebcicms, Decimal(1000));
    EXPECT_EQ(c.ctevlicms.arredondado(2), Decimal(120));
    c.ctepercredbcicms = Decimal(60);
    TRegistroCTe::CalcularICMS(c);
    EXPECT_EQ(c.ctebcicms, Decimal(1000));
    EXPECT_EQ(c.ctevlicms.arredondado(2), Decimal(72));
    // an invoice already carried is not added twice
    TRegistroCTe::AdicionarNotas(c, {c.notas.first()});
    EXPECT_EQ(c.notas.size(), 2);
    EXPECT_EQ(c.ctevlmerc, Decimal(80));

    // instalments: they must add up to the value
    c.ctetccod = Cobranca;
    const QDate v = QDate(2027, 1, 10);
    c.parcelas = {{1, Cobranca, {}, Decimal::deTexto(u"333.33"), v}, {2, Cobranca, {}, Decimal::deTexto(u"333.33"), v}, {3, Cobranca, {}, Decimal::deTexto(u"333.33"), v}};
    EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(c); }),
              QStringLiteral("O valor do Conhecimento difere do somatório das parcelas lançadas nas condições de pagamento\r\n"
                             "Valor do Conhecimento: 1.000,00\r\nValor das Parcelas: 999,99"));
    EXPECT_EQ(c.ctecod, 0);
    c.parcelas[2].valor = Decimal::deTexto(u"333.34");
    // a due date before the emission
    c.parcelas[0].vencimento = QDate(2026, 12, 9);
    EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(c); }), QStringLiteral("A data de Vencimento deve ser maior que a data de emissão"));
    c.parcelas[0].vencimento = QDate(2026, 12, 10);   // the same day passes
    // the first save: code from the sequence, number 0, series "0", one ctexml row
    c.ctenum = 55;
    c.cteserie = QStringLiteral("9");
    ASSERT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(c); }), QString());
    ASSERT_GT(c.ctecod, 0);
    EXPECT_EQ(colunaCTe(QStringLiteral("ctenum"), c.ctecod), QStringLiteral("0"));
    EXPECT_EQ(colunaCTe(QStringLiteral("cteserie"), c.ctecod), QStringLiteral("0"));
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), c.ctecod), QStringLiteral("AA"));
    EXPECT_EQ(colunaCTe(QStringLiteral("ctevlmerc"), c.ctecod), QStringLiteral("80.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cteplpg where cteplpgctecod = :0"), c.ctecod), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfctecod = :0"), c.ctecod), 2);
    TDadosCTe lido = TRegistroCTe::Abrir(c.ctecod);
    ASSERT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(lido); }), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ctexml where ctexmlctecod = :0"), c.ctecod), 1);
    // removing the last invoice
    TRegistroCTe::RemoverNota(lido, nf1);
    TRegistroCTe::RemoverNota(lido, nf2);
    EXPECT_EQ(lido.ctevlmerc, Decimal(0));
    EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(lido); }), QStringLiteral("Informe as notas relacionadas ao CT-e"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfctecod = :0"), c.ctecod), 2);
}

TEST_F(RegistroCTeTest, OperacaoSemGrupoOuCSTERecusada)
{
    struct Caso {
        const char *sql;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"update opnf set opnfgtcode = null where opnfcod = 27601", QStringLiteral("Essa Operação não possui Grupo de Tributação Estadual configurado.")},
        {"update gt set gtcstcod = null where gtcod = 27801", QStringLiteral("O Grupo de Tributação FRETE ESTADUAL não possui CST.")},
        {"update gt set gtcfopcod = 0 where gtcod = 27801", QStringLiteral("O Grupo de Tributação FRETE ESTADUAL não possui CFOP.")},
    };
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update opnf set opnfgtcode = 27801 where opnfcod = 27601"));
        ExecutarComando(QStringLiteral("update gt set gtcstcod = '00', gtcfopcod = 5353 where gtcod = 27801"));
        ExecutarComando(QString::fromLatin1(c.sql));
        TDadosCTe d = TRegistroCTe::Novo(EmpresaNormal);
        d.ctedestparcod = Cliente;
        d.cteopnfcod = OpFrete;
        EXPECT_EQ(mensagemDe([&] { TRegistroCTe::AplicarGrupoTributacao(d); }), c.mensagem);
    }
}

TEST_F(RegistroCTeTest, JanelaAplicaOGrupoDaOperacaoDigitadaERelêOCTe)
{
    notaAutorizada(711);
    TFormCTe janela;
    janela.show();
    janela.tbNovoClick();
    janela.DBEditCliCod->setText(QString::number(Cliente));
    janela.DBEditOpnfCod->setText(QString::number(OpFrete));
    janela.OperacaoEscolhida();   // typed and left: the group applies all the same
    EXPECT_EQ(janela.DBEdit10->text(), QStringLiteral("00"));
    EXPECT_EQ(janela.DBEdit11->text(), QStringLiteral("5353"));
    janela.DBEdit5->setText(QStringLiteral("1.000,00"));
    janela.DBEdit5Exit();
    EXPECT_EQ(janela.DBEdit9->text(), QStringLiteral("120,00"));
    const QList<TNotaSelecaoCTe> notas = SelecionarNotasCTe(todasDoCliente());
    ASSERT_EQ(notas.size(), 1);
    janela.IncluirNotas({notas.first().nota});
    // once an invoice is carried: operation, customer, insurer and observation locked; the
    // insurance responsible still chosen, by keys, and saved
    for (QWidget *w : std::initializer_list<QWidget *>{janela.DBEditOpnfCod, janela.DBEditCliCod, janela.DBEditSegParCod, janela.Memo1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ASSERT_TRUE(janela.cbRespSeguro->isEnabled());
    janela.cbRespSeguro->setFocus();
    QTest::keyClick(janela.cbRespSeguro, Qt::Key_Down);
    EXPECT_EQ(janela.cbRespSeguro->currentText(), QStringLiteral("Expedidor"));
    janela.DBEditCob->setText(QString::number(Cobranca));
    janela.EditCTePlpgCod->setText(QStringLiteral("1"));
    janela.EditTCCod->setText(QString::number(Cobranca));
    janela.EditCTePlpgV->setText(QStringLiteral("1.000,00"));
    janela.EditCTePlpgDVenc->setDate(QDate::currentDate().addDays(30));
    janela.GravarParcela();
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    const int cte = janela.Dados.ctecod;
    ASSERT_GT(cte, 0);
    EXPECT_EQ(janela.DBEdit12->text(), QStringLiteral("AA"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cterespseguro from cte where ctecod = :0"), cte)), QStringLiteral("1"));
    // numbered elsewhere (the transmission dialog's service): the window reads it again
    auto s = servico();
    s->AdicionarCTe(cte);
    ASSERT_TRUE(s->GerarXML()) << erros().join(u'\n').toStdString();
    janela.Abrir(cte);
    EXPECT_EQ(janela.DBEdit12->text(), QStringLiteral("FT"));
    EXPECT_EQ(janela.DBEdit3->text(), QStringLiteral("1"));
    EXPECT_FALSE(janela.tbAlterar->isEnabled());
    EXPECT_EQ(janela.EditChave->text().size(), 44);
}

// Valor Serviço clicked after its 0,00, 150, Tab: 150,00 and its ICMS, as a user types it; a
// click in the focused field then places the cursor, and a third decimal is refused there.
TEST_F(RegistroCTeTest, ValorServicoDigitadoAposOCliqueSubstituiOValor)
{
    notaAutorizada(711);
    TFormCTe janela;
    Usuario u(&janela);
    janela.tbNovoClick();
    janela.DBEditCliCod->setText(QString::number(Cliente));
    janela.DBEditOpnfCod->setText(QString::number(OpFrete));
    janela.OperacaoEscolhida();
    const QList<TNotaSelecaoCTe> notas = SelecionarNotasCTe(todasDoCliente());
    ASSERT_EQ(notas.size(), 1);
    janela.IncluirNotas({notas.first().nota});
    RespondedorDialogos::instancia().limpar();
    QLineEdit *valor = janela.DBEdit5;
    ASSERT_TRUE(valor->isEnabled());
    const QPoint aposTexto(valor->width() - 4, valor->height() / 2);
    Usuario::clicarEm(valor, aposTexto);
    ASSERT_EQ(Usuario::foco(), valor);
    u.digitar(QStringLiteral("150"));
    u.tab();
    EXPECT_EQ(valor->text(), QStringLiteral("150,00"));
    EXPECT_EQ(janela.DBEdit9->text(), QStringLiteral("18,00"));
    // in the field already: the click places the cursor after 150,00; a third decimal is refused
    Usuario::clicarEm(valor, aposTexto);
    Usuario::clicarEm(valor, aposTexto);
    u.digitar(QStringLiteral("5"));
    EXPECT_EQ(valor->text(), QStringLiteral("150,00"));
    u.tab();
    EXPECT_EQ(valor->text(), QStringLiteral("150,00"));
    EXPECT_EQ(janela.DBEdit9->text(), QStringLiteral("18,00"));
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
}

TEST_F(RegistroCTeTest, DialogoMostraConfiguracaoAusenteEmVermelhoECancelarSemJustificativaNaoEnvia)
{
    ExecutarComando(QStringLiteral("delete from confcte"));
    const int cte = inserirCTe(Decimal(100), {}, {notaAutorizada(721)});
    TFormCTeSefaz d(cte);
    EXPECT_TRUE(d.RichEdit1->toHtml().contains(QStringLiteral("Não foi encontrada nenhuma configuração de CT-e válida")));
    EXPECT_TRUE(d.RichEdit1->toHtml().contains(QStringLiteral("#ff0000")));
    EXPECT_TRUE(d.bbEnviar->isEnabled() && d.bbCancelar->isEnabled());
    const QString antes = d.RichEdit1->toPlainText();
    d.PedirJustificativa = [](QString &) { return false; };
    d.bbCancelarClick();
    EXPECT_EQ(d.RichEdit1->toPlainText(), antes);
    EXPECT_EQ(colunaCTe(QStringLiteral("ctesta"), cte), QStringLiteral("AA"));
    // the settings window inserts the company's row
    {
        TFormCTeConfig config;
        config.DBEditDirArqXML->setText(pastaXml());
        config.cbAmbiente->setCurrentIndex(1);
        config.cbUF->setCurrentText(QStringLiteral("SP"));
        ASSERT_TRUE(config.bbSalvarClick());
    }
    EXPECT_EQ(Contar(QStringLiteral("select confcte_ambiente from confcte where confcteempparcod = 27001")), 2);
    // the send's log is appended to the day's file in the user's data folder
    QFile::remove(TFormCTeSefaz::ArquivoLog(QDate::currentDate()));
    d.GravarLog();
    d.GravarLog();
    QFile log(TFormCTeSefaz::ArquivoLog(QDate::currentDate()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("Não foi encontrada nenhuma configuração")), 2);
}

// The CT-e dialog as a user keys it: each button on a letter of its own that reaches it alone,
// Return on the focused Config. opens the settings (given up by Esc) and on the focused Fechar
// closes the dialog.
TEST_F(RegistroCTeTest, DialogoDoCTeAtendeAltEEnter)
{
    const int cte = inserirCTe(Decimal(100), {}, {notaAutorizada(731)});
    TFormCTeSefaz d(cte);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom([](QWidget *) {});   // the test keys the dialog itself
    Usuario u(&d);
    const QList<QPushButton *> botoes{d.bbFechar, d.bbEnviar, d.bbConfig, d.bbImprimir, d.bbGerarXml, d.bbConsultar, d.bbCancelar};
    QSet<QChar> letras;
    for (QPushButton *b : botoes) {
        SCOPED_TRACE(b->text().toStdString());
        const QChar letra = LetraAlt(b->text());
        ASSERT_FALSE(letra.isNull());
        letras.insert(letra);
        const AlvoAtalho alvo = AlvoDoAtalho(&d, letra);
        EXPECT_EQ(alvo.controle, b);
        EXPECT_FALSE(alvo.ambiguo);
    }
    EXPECT_EQ(letras.size(), botoes.size());
    r.limpar();
    QStringList abertos;
    r.responderCom([&abertos](QWidget *w) {
        abertos << QString::fromLatin1(w->metaObject()->className());
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    d.bbConfig->setFocus();
    u.enter();
    Usuario::processar();
    EXPECT_EQ(abertos, QStringList{QStringLiteral("TFormCTeConfig")});
    // offscreen no window is activated again when a dialog closes: the user's click on it
    QApplication::setActiveWindow(&d);
    d.bbFechar->setFocus();
    u.enter();
    Usuario::processar();
    EXPECT_FALSE(d.isVisible());
}

// The picker's selection: fiscal CT-e take authorised NF-e only (neither voided nor denied),
// management CT-e take management invoices; dates by the kind chosen, both bounds included;
// numbers; the invoices already carried are flagged.
TEST_F(RegistroCTeTest, SelecaoDasNotasDoConhecimento)
{
    const int autorizada = notaAutorizada(801), inutilizada = notaAutorizada(802), semProtocolo = notaAutorizada(803);
    ExecutarComando(QStringLiteral("update nfe set nfe_infinut_nprot = '135' where nfenfcod = :0"), inutilizada);
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = null where nfenfcod = :0"), semProtocolo);
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnfnat, opnftopnfcod) values "
                                   "(27509, 'VENDA GERENCIAL', 'NF', 'G', 'S', 'VE') on conflict do nothing"));
    const int gerencial = InserirNota(EmpresaNormal, Cliente, 804, {ItemTeste()}, 27509);
    ExecutarComando(QStringLiteral("update nf set nfcadhorario = timestamp '2026-12-12 23:59:00' where nfcod = :0"), autorizada);
    auto codigos = [](const TFiltroNotasCTe &f) {
        QList<int> r;
        for (const TNotaSelecaoCTe &n : SelecionarNotasCTe(f)) r << n.nota.nfnum;
        return r;
    };
    TFiltroNotasCTe f = todasDoCliente();
    EXPECT_EQ(codigos(f), (QList<int>{801}));
    f.statusOperacao = QStringLiteral("G");
    EXPECT_EQ(codigos(f), (QList<int>{804}));
    f.statusOperacao = QStringLiteral("C");
    f.qualquerData = false;
    f.campoData = 1;   // "Dt.Lançamento": the date part of nfcadhorario, both bounds included
    f.inicio = f.fim = QDate(2026, 12, 12);
    EXPECT_EQ(codigos(f), (QList<int>{801}));
    f.campoData = 0;
    EXPECT_EQ(codigos(f), QList<int>());
    f.qualquerData = true;
    f.numeroInicial = 802;
    EXPECT_EQ(codigos(f), QList<int>());
    f.numeroInicial = 0;
    f.jaSelecionadas = {autorizada};
    const QList<TNotaSelecaoCTe> notas = SelecionarNotasCTe(f);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_TRUE(notas.first().jaSelecionada);
    Q_UNUSED(gerencial);
}

// The operation and plan buttons check before any list: without a customer "Selecione o
// Cliente" (and no list), without a charge type "Selecione a Cobrança". A recipient that is
// not a customer is refused on the first tab with the customer focused, and a code typed in
// the focused edit must exist; nothing is written. A double click on an instalment asks to
// change or delete it.
TEST_F(RegistroCTeTest, JanelaConfereAntesDeListarEDeGravar)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    TFormCTe janela;
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.tbNovoClick();
    struct Botao {
        QToolButton *botao;
        QString mensagem;
        QLineEdit *focado;
    };
    const Botao botoes[] = {{janela.bbOpNF, QStringLiteral("Selecione o Cliente"), janela.DBEditCliCod},
                            {janela.bbPlpg, QStringLiteral("Selecione a Cobrança"), janela.DBEditCob}};
    for (const Botao &b : botoes) {
        r.limpar();
        r.responder(QStringLiteral("OK"));
        b.botao->click();
        ASSERT_EQ(r.textos().size(), 1);   // the message only: no list was opened
        EXPECT_TRUE(r.ultimoTexto().contains(b.mensagem));
        EXPECT_EQ(r.naoEsperados(), 0);
        EXPECT_EQ(janela.focusWidget(), b.focado) << b.mensagem.toStdString();
    }

    const int ctes = Contar(QStringLiteral("select count(*) from cte"));
    notaAutorizada(712);
    janela.DBEditCliCod->setText(QString::number(Cliente));
    janela.DBEditOpnfCod->setText(QString::number(OpFrete));
    janela.OperacaoEscolhida();
    janela.DBEdit5->setText(QStringLiteral("1.000,00"));
    janela.DBEdit5Exit();
    janela.IncluirNotas({SelecionarNotasCTe(todasDoCliente()).first().nota});
    janela.EditCTePlpgCod->setText(QStringLiteral("1"));
    janela.EditTCCod->setText(QString::number(Cobranca));
    janela.EditCTePlpgV->setText(QStringLiteral("1.000,00"));
    janela.EditCTePlpgDVenc->setDate(QDate::currentDate().addDays(30));
    janela.GravarParcela();
    ASSERT_EQ(janela.DBGridCP->rowCount(), 1);

    // change: the instalment stays, its values in the panel; delete asks again and removes it
    r.limpar();
    r.responder(QStringLiteral("Alterar"));
    emit janela.DBGridCP->cellDoubleClicked(0, 0);
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(janela.EditCTePlpgCod->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.DBGridCP->rowCount(), 1);
    janela.GravarParcela();

    const struct {
        QLineEdit *focado;
        QString texto;
        QString mensagem;
        QWidget *campo;
    } recusas[] = {
        {janela.DBEditPlpgCod, QStringLiteral("999999"), QStringLiteral("Código \"Plano de Pagamento\" inexistente!"), janela.DBEditPlpgCod},
        {janela.DBEditCob, QStringLiteral("999999"), QStringLiteral("Código \"Cobrança\" inexistente!"), janela.DBEditCob},
    };
    for (const auto &c : recusas) {
        c.focado->setText(c.texto);
        c.focado->setFocus();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(janela.tbGravarClick());
        ASSERT_FALSE(r.textos().isEmpty());
        EXPECT_TRUE(r.textos().first().contains(c.mensagem)) << r.textos().first().toStdString();
        EXPECT_EQ(janela.focusWidget(), c.campo);
        c.focado->clear();
    }

    // a party of the register that is no customer: the company itself (the customer's edit is
    // locked while invoices are carried, so the refusal only brings its tab forward)
    janela.DBEditCliCod->setText(QString::number(EmpresaNormal));
    janela.DBEdit5->setFocus();
    janela.PageControl->setCurrentIndex(1);
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Código \"Cliente\" inexistente!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.PageControl->currentIndex(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cte")), ctes);

    r.limpar();
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    emit janela.DBGridCP->cellDoubleClicked(0, 0);
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(janela.DBGridCP->rowCount(), 0);
}

// A new CT-e typed by the user and left: Esc asks to give it up, Sair asks to save it; "Não"
// writes nothing (no CT-e, no instalment, no invoice linked).
TEST_F(RegistroCTeTest, EscESairComCTeDigitadoPerguntam)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    const QString contagem = QStringLiteral("select (select count(*) from cte) || '/' || (select count(*) from cteplpg) || '/' || "
                                            "(select count(*) from nf where nfctecod is not null)");
    const QString antes = ValorTexto(SelecionarValor(contagem));
    QPointer<TFormCTe> janela = new TFormCTe;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    Usuario u(janela);
    u.clicar(QStringLiteral("Novo"));
    ASSERT_EQ(janela->estado(), TFormCTe::Estado::Insercao);
    u.preencher(QStringLiteral("DBEditCliCod"), QString::number(Cliente));
    u.tab();
    r.responder(QStringLiteral("Não"));
    u.esc();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?"))) << u.dialogos().toStdString();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->estado(), TFormCTe::Estado::Insercao);
    EXPECT_EQ(janela->DBEditCliCod->text(), QString::number(Cliente));
    // Sair: "Cancelar" stays with the typing, "Não" closes and writes nothing
    r.responder(QStringLiteral("Cancelar"));
    u.clicar(QStringLiteral("Sair"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?"))) << u.dialogos().toStdString();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->DBEditCliCod->text(), QString::number(Cliente));
    r.responder(QStringLiteral("Não"));
    u.clicar(QStringLiteral("Sair"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(janela);
    EXPECT_EQ(ValorTexto(SelecionarValor(contagem)), antes);
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The invoice picker of "Adicionar Notas": a click on the tick's cell, Space and a double
// click tick a row once, the title ticks them all (and none when all are ticked); no editor
// opens.
TEST_F(RegistroCTeTest, SeletorDeNotasMarcaComCliqueEspacoDuploCliqueETitulo)
{
    notaAutorizada(721);
    notaAutorizada(722);
    QStringList passos;
    bool editor = false;
    TFormCTeIncluirNF picker(QStringLiteral("C"), {}, Cliente);
    abrirSeletor(picker, [&](TFormCTeIncluirNF &aberto, Usuario &u) {
        const QString grade = QStringLiteral("DBGridNFIncluir");
        auto marca = [&](int linha) { return u.marca(grade, linha) == Qt::Checked ? QStringLiteral("X") : QString(); };
        auto marcas = [&] { return marca(0) + u'|' + marca(1); };
        passos << QString::number(u.linhas(grade));
        u.espacoNaCelula(grade, 0, 1);
        passos << marcas();
        u.duploCliqueCelula(grade, 1, 3);
        passos << marcas();
        u.duploCliqueCelula(grade, 0, 0);
        passos << marcas();
        // a click in the middle of the tick's cell, as on the box itself
        u.clicarCelula(grade, 1, 0);
        passos << marcas();
        u.clicarMarca(grade, 1);
        passos << marcas();
        for (QLineEdit *e : aberto.DBGridNFIncluir->viewport()->findChildren<QLineEdit *>()) editor = editor || e->isVisible();
        const QHeaderView *titulo = aberto.DBGridNFIncluir->horizontalHeader();
        for (int vez = 0; vez < 3; ++vez) {
            QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(titulo->sectionViewportPosition(0) + titulo->sectionSize(0) / 2, titulo->height() / 2));
            passos << marcas();
        }
        u.clicar(QStringLiteral("Incluir"));
    });
    EXPECT_EQ(passos, (QStringList{"2", "X|", "X|X", "|X", "|", "|X", "X|X", "|", "X|X"}));
    EXPECT_FALSE(editor);
    EXPECT_TRUE(picker.Confirmado);
    EXPECT_EQ(picker.Selecionadas().size(), 2);
}

// The picker offers only invoices no other CT-e carries: a CT-e not cancelled ("AA" or "FT")
// keeps its invoices, a cancelled one's are free again, and the CT-e being edited keeps its own.
TEST_F(RegistroCTeTest, SeletorNaoOfereceNotaDeOutroCTe)
{
    const int livre = notaAutorizada(741), aberta = notaAutorizada(742), faturada = notaAutorizada(743), cancelada = notaAutorizada(744),
              propria = notaAutorizada(745);
    Q_UNUSED(livre);
    inserirCTe(Decimal(100), {}, {aberta});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 7431, cteserie = '1' where ctecod = :0"),
                    inserirCTe(Decimal(100), {}, {faturada}));
    ExecutarComando(QStringLiteral("update cte set ctesta = 'EX' where ctecod = :0"), inserirCTe(Decimal(100), {}, {cancelada}));
    const int editado = inserirCTe(Decimal(100), {}, {propria});
    struct Caso {
        const char *nome;
        int cte;
        QList<int> ja;
        QStringList oferecidas;
    };
    const Caso casos[] = {
        {"new CT-e", 0, {}, {"741", "744"}},
        {"CT-e being edited", editado, {propria}, {"741", "744", "745"}},
        {"CT-e being edited, its invoice removed from the grid", editado, {}, {"741", "744", "745"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        QStringList numeros;
        TFormCTeIncluirNF picker(QStringLiteral("C"), k.ja, Cliente, k.cte);
        abrirSeletor(picker, [&](TFormCTeIncluirNF &, Usuario &u) {
            for (int l = 0; l < u.linhas(QStringLiteral("DBGridNFIncluir")); ++l) numeros << u.celula(QStringLiteral("DBGridNFIncluir"), l, 1);
            u.clicar(QStringLiteral("Cancelar"));
        });
        EXPECT_EQ(numeros, k.oferecidas);
    }
}

// "Gerar XML" names the file written; "Imprimir" names the DACTE it wrote and opens it in the
// desktop's viewer, and says so in an error line when the station has none.
TEST_F(RegistroCTeTest, ImprimirNomeiaODacteEAvisaSemVisualizador)
{
    const int cte = inserirCTe(Decimal(100), {}, {notaAutorizada(731)});
    {
        auto s = servico();
        s->AdicionarCTe(cte);
        ASSERT_TRUE(s->GerarXML()) << erros().join(u'\n').toStdString();
    }
    const QString chave = colunaCTeXML(QStringLiteral("ctexmlchave"), cte);
    ASSERT_EQ(chave.size(), 44);
    const QStringList gerado = textos();
    ASSERT_GE(gerado.size(), 2);
    EXPECT_EQ(gerado.last(), QStringLiteral("Arquivo Gerado"));
    EXPECT_TRUE(gerado.at(gerado.size() - 2).startsWith(QStringLiteral("XML do CT-e %1: ").arg(cte))) << gerado.join(u'|').toStdString();
    EXPECT_TRUE(gerado.at(gerado.size() - 2).endsWith(chave + QStringLiteral("-cte.xml"))) << gerado.join(u'|').toStdString();
    TFormCTeSefaz d(cte);
    {
        DesktopTeste desktop(QStringLiteral("file"));
        d.RichEdit1->clear();
        QTest::mouseClick(d.bbImprimir, Qt::LeftButton);
        ASSERT_EQ(desktop.abertas.size(), 1) << d.RichEdit1->toPlainText().toStdString();
        EXPECT_TRUE(desktop.abertas.first().toLocalFile().endsWith(chave + QStringLiteral("-cte.pdf")));
        EXPECT_TRUE(d.RichEdit1->toPlainText().contains(QStringLiteral("DACTE gerado: "))) << d.RichEdit1->toPlainText().toStdString();
        EXPECT_FALSE(d.RichEdit1->toPlainText().contains(QStringLiteral("Não foi possível abrir o DACTE")));
    }
    // no viewer on the station: the desktop opens nothing
    d.RichEdit1->clear();
    QTest::mouseClick(d.bbImprimir, Qt::LeftButton);
    EXPECT_TRUE(d.RichEdit1->toPlainText().contains(QStringLiteral("Não foi possível abrir o DACTE "))) << d.RichEdit1->toPlainText().toStdString();
    EXPECT_TRUE(d.RichEdit1->toHtml().contains(QStringLiteral("#ff0000")));
}

namespace {

// A CT-e without its dates, found by "Buscar": "Emissão" and "Dt.Saída" show blank, never the
// date edit's least date; a CT-e with them shows them.
TEST_F(RegistroCTeTest, BuscarMostraDataVaziaEmBranco)
{
    const int cte = inserirCTe(Decimal(100), {}, {});
    ASSERT_GT(cte, 0);
    ExecutarComando(QStringLiteral("update cte set ctedtemi = null, ctedtsai = null where ctecod = :0"), cte);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCTe janela;
    janela.show();
    Usuario u(&janela);
    r.responderCom(EscolherNaLista(QString::number(cte), 0));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbBuscar")));
    Usuario::processar();
    ASSERT_EQ(janela.Dados.ctecod, cte) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.texto(QStringLiteral("Emissão")).trimmed(), QString());
    EXPECT_EQ(janela.DBEdit6->text().trimmed(), QString());
    EXPECT_EQ(janela.DBEdit7->text().trimmed(), QString());

    ExecutarComando(QStringLiteral("update cte set ctedtemi = date '2026-12-01', ctedtsai = date '2026-12-02' where ctecod = :0"), cte);
    r.responderCom(EscolherNaLista(QString::number(cte), 0));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbBuscar")));
    Usuario::processar();
    EXPECT_EQ(janela.DBEdit6->text(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(janela.DBEdit7->text(), QStringLiteral("02/12/2026"));
    r.limpar();
}

} // namespace
