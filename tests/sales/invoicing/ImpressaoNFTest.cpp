/*
 * Runs the first print and the reprint of invoices against a test database, with a file in place
 * of the printer and scripted answers in place of a user. The fixture seeds thirty unprinted
 * invoices, and the tests then go in through the print service, its window or the marking
 * function. Results are read back from the tables: a row in nfs with status IM stands for one
 * print of one invoice, and the status in nf marks the invoice itself. The printed text and the
 * last dialog message are compared as well.
 */
#include "FaturamentoTeste.h"

#include "framework/business/HistoricoNF.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/FormImprNF.h"
#include "sales/invoicing/ImpressaoNF.h"
#include "support/DesktopTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

class ImpressaoNFTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The responder is one shared instance, so texts and answers left by an earlier test would
        // otherwise be seen by this one.
        RespondedorDialogos::instancia().limpar();
        RegistrarLayoutsNotaFiscal();
        // the sale operation prints its control copy (layout 2, to the desktop file here)
        ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (2, 'PEDIDO DE CONTROLE') on conflict do nothing"));
        // This row ties layout 2 to series 1, and the update after it points operation 9001 at the
        // same layout. An update creates nothing, so the eol row for 900 and 9001 must already be
        // there.
        ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elserie, elimp) values (900, 2, '1', 'matricial') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update eol set eollaycod = 2 where eolempparcod = 900 and eolopnfcod = 9001"));
        // invoices 1 to 30 of series 1, never printed
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl) "
                                       "select 900, 901, n, '1', 'FT', 9001, current_date, n from generate_series(1, 30) n"));
        // The service asks for a printer through this callback. Answering with the file port keeps
        // the run away from real printers, and storing the question lets a test count how often it
        // was asked.
        servico.escolherImpressora = [this](const QString &mensagem) {
            mensagens << mensagem;
            return PortaArquivo;
        };
    }
    // The condition is glued on after the where clause, so it has to begin with "and". An invoice
    // printed twice shows up twice in the list, as in "6,6", which is how a double print would be
    // noticed.
    static QString impressas(const QString &condicao = QString())
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsnfnum::text, ',' order by nfsnfnum) from nfs where nfsnfsta = 'IM' ") +
                                          condicao));
    }
    TServicoImpressaoNF servico;
    QStringList mensagens;
};

TEST_F(ImpressaoNFTest, FormulaImprimeExatamenteAsNotasENaoDuasVezes)
{
    DesktopTeste desktop(QStringLiteral("file"));
    TSelecaoImpressaoNF s;
    // An open range leaves its bound out, a closed one keeps both ends: "?-4" gives 1 to 3,
    // "12-20" gives nine invoices and "25-?" gives 26 to 30. With invoice 6 that makes 3 + 1 + 9 +
    // 5 = 18.
    s.numero = QStringLiteral("?-4; 6; 12-20; 25-?");
    int n = 0;
    ASSERT_TRUE(servico.Imprimir(u'I', s, &n));
    // The service writes the formula back into the selection without its blanks, so the second
    // call further down starts from this tidied text.
    EXPECT_EQ(s.numero, QStringLiteral("?-4;6;12-20;25-?"));
    EXPECT_EQ(impressas(), QStringLiteral("1,2,3,6,12,13,14,15,16,17,18,19,20,26,27,28,29,30"));
    EXPECT_EQ(n, 18);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfsta = 'IM'")), 18);
    ASSERT_EQ(mensagens.size(), 1) << "one form, one question";
    EXPECT_TRUE(mensagens.at(0).endsWith(QStringLiteral(", prepare a impressora com o formulário: 2-PEDIDO DE CONTROLE"))) << mensagens.at(0).toStdString();
    ASSERT_EQ(desktop.abertas.size(), 1);
    const QByteArray texto = LerArquivo(desktop.abertas.at(0).toLocalFile());
    EXPECT_EQ(texto.count("        PEDIDO: "), 18) << "one control copy per invoice";
    EXPECT_TRUE(texto.contains("CONTROLE: 000012"));
    // Invoice 4 is the bound that "?-4" leaves out, so its copy must be missing, while 12 is the
    // first of a closed range and must be there.
    EXPECT_FALSE(texto.contains("CONTROLE: 000004"));
    // printed ones are not offered again
    EXPECT_FALSE(servico.Imprimir(u'I', s));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não existe nada a ser impresso.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'IM'")), 18);
}

TEST_F(ImpressaoNFTest, ReimpressaoPedeMotivoESerieEGuardaOMotivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    TSelecaoImpressaoNF s;
    s.numero = QStringLiteral("6");
    // A reprint accepts only invoices that have been printed, so invoice 6 gets its first print
    // here.
    ASSERT_TRUE(servico.Imprimir(u'I', s));
    // The rows fail for different reasons: no reason given, no series, a malformed formula, and
    // finally a well-formed request for invoice 7, which has never been printed.
    const struct {
        const char *numero, *serie, *motivo, *mensagem;
    } recusas[] = {
        {"6", "1", "", "Para reimprimir as notas fiscais é necessário informar o motivo da reimpressão."},
        {"6", "", "PAPEL ATOLADO", "Para reimprimir as notas fiscais pelo nº é necessário informar a série"},
        {"12--x", "1", "PAPEL ATOLADO", "Sintaxe da fórmula incorreta."},
        {"7", "1", "PAPEL ATOLADO", "Não existe nada a ser impresso."},
    };
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.numero);
        TSelecaoImpressaoNF x;
        x.numero = QString::fromLatin1(r.numero);
        x.serie = QString::fromLatin1(r.serie);
        x.motivo = QString::fromUtf8(r.motivo);
        EXPECT_FALSE(servico.Imprimir(u'R', x));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QString::fromUtf8(r.mensagem)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    // The four refusals wrote no history, so the single row is the one from the first print.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'IM'")), 1);
    // Put back by hand so that a reprint writing IM to the header would be caught by the last
    // check; left at IM, the two outcomes would look the same.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'FT' where nfnum = 6"));   // the header stays as it is on a reprint
    TSelecaoImpressaoNF x;
    x.numero = QStringLiteral("6");
    x.serie = QStringLiteral("1");
    x.motivo = QStringLiteral("PAPEL ATOLADO");
    ASSERT_TRUE(servico.Imprimir(u'R', x));
    // Ordered by nfscod, the first print comes first with an empty reason. It has to be stored as
    // an empty string: a null would make the whole concatenation null and string_agg would drop
    // the row.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsnfsta || ':' || nfsobs, ';' order by nfscod) from nfs where nfsnfnum = 6"))),
              QStringLiteral("IM:;IM:PAPEL ATOLADO"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfnum = 6"))), QStringLiteral("FT"));
}

TEST_F(ImpressaoNFTest, JanelaPorModoEFormulaVazia)
{
    auto *w = new TFormImprNF;
    w->DefinirModo(u'R');
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ReImprimir Notas Fiscais de Venda"));
    EXPECT_EQ(w->BotaoImprimir->text(), QStringLiteral("&ReImprimir"));
    // isVisible is true only for a child of a window that is itself shown, hence the show() before
    // these checks.
    EXPECT_FALSE(w->CheckTodas->isVisible());
    EXPECT_TRUE(w->Memo1->isVisible());
    w->DefinirModo(u'I');
    EXPECT_TRUE(w->CheckTodas->isVisible());
    // No edit has been filled and "Todas" is not ticked, so there is no formula to print by.
    QTest::mouseClick(w->BotaoImprimir, Qt::LeftButton);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe a fórmula corretamente.")));
    w->CheckTodas->setChecked(true);
    EXPECT_FALSE(w->EditNum->isEnabled());
    w->close();
}

// Two stations print the same unprinted invoice at once: station A claims it and holds it;
// this station waits on it and then has nothing to print. One print, one "IM" row.
TEST_F(ImpressaoNFTest, DuasEstacoesNaPrimeiraImpressaoImprimemUmaVez)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const int nf = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfnum = 5 and nfserie = '1'")));
    // Read on the test's own connection before the thread starts, because station A needs to know
    // which server process it should see waiting.
    const std::atomic<int> pidEu{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    std::atomic<bool> reservou{false}, bloqueado{false};
    std::thread t([&] {
        auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        a->iniciarTransacao();
        // The update takes a row lock that PostgreSQL holds until the transaction ends; this is
        // the claim the other station runs into.
        TConsulta qa(QStringLiteral("update nf set nfsta = 'IM' where nfcod = :0"), a.get());
        qa.definirParametros({nf});
        qa.executar();
        TConsulta historico(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                                           "values (900, 901, 5, '1', 'IM', localtimestamp, 903)"),
                            a.get());
        historico.executar();
        // Raised only after both statements have run. If this station started earlier, it could
        // take the invoice first.
        reservou = true;
        // The commit is held back until this station is really blocked on the row; committing
        // sooner would turn the race into two prints one after the other.
        bloqueado = BancoTeste::aguardarBloqueio(pidEu);
        a->confirmarTransacao();
    });
    while (!reservou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    TFiltroSQL numero;
    numero.sql = QStringLiteral("nfnum = :0");
    numero.valores = {5};
    // Waits on the row held by station A and, once that commits, finds the invoice already marked,
    // so it returns 0.
    const int impressas = ImprimirNotasFiscaisTexto(QStringLiteral("900"), {}, {}, numero, {}, QStringLiteral("S"), PortaArquivo, QString(),
                                                    QStringLiteral("N"), QString(), 0, 0);
    t.join();
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(impressas, 0);
    EXPECT_TRUE(desktop.abertas.isEmpty()) << "nothing went to the printer";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'IM' and nfsnfnum = 5")), 1);
    // the printed mark alone: a first print of a printed invoice prints nothing; of a printed
    // and an unprinted one, the unprinted one only; a second first print of it, nothing
    const int outra = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfnum = 7 and nfserie = '1'")));
    // The cases build on each other: the second marks invoice 7, which is why the third gets
    // nothing for it.
    const struct {
        QList<int> pedidas, impressas;
    } casos[] = {{{nf}, {}}, {{outra, nf}, {outra}}, {{outra}, {}}};
    for (const auto &c : casos) {
        // Starts empty on each turn, so it also matches the expected empty list when the callback
        // is not called.
        QList<int> saida;
        EXPECT_EQ(MarcarNotasImpressas(c.pedidas, QString(), [&](const QList<int> &n) {
                      saida = n;
                      return true;
                  }),
                  c.impressas);
        EXPECT_EQ(saida, c.impressas) << "only what is marked goes out";
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'IM' and nfsnfnum = 7")), 1);
}

// The three list buttons beside the formulas (a space in an edit opens its list); the invoice
// chosen fills the number and the series; "Todas" greys the edits and turns their lists off.
TEST_F(ImpressaoNFTest, ListasDasFormulasEspacoETodas)
{
    auto *w = new TFormImprNF;
    w->DefinirModo(u'I');
    w->show();
    EXPECT_EQ(w->BotaoListaCar->toolTip(), QStringLiteral("Listagem de Carregamentos"));
    EXPECT_EQ(w->BotaoListaPed->toolTip(), QStringLiteral("Listagem de Pedidos"));
    EXPECT_EQ(w->BotaoListaNum->toolTip(), QStringLiteral("Listagem de Notas Fiscais"));
    auto &r = RespondedorDialogos::instancia();
    // The handler is queued before the click because the list is modal and click() returns only
    // after it has closed.
    r.responderCom(EscolherNaLista(QStringLiteral("12"), 0));
    w->BotaoListaNum->click();
    EXPECT_EQ(w->EditNum->text(), QStringLiteral("12"));
    EXPECT_EQ(w->EditSerie->text(), QStringLiteral("1"));
    // Emptied so that the next number can only come from the list opened with the space key.
    w->EditNum->clear();
    w->EditSerie->clear();
    r.responderCom(EscolherNaLista(QStringLiteral("7"), 0));
    w->EditNum->setFocus();
    QTest::keyClick(w->EditNum, Qt::Key_Space);
    EXPECT_EQ(w->EditNum->text(), QStringLiteral("7")) << "the blank is not typed";
    // a printed invoice is not offered to the print, only to the reprint
    ExecutarComando(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                                   "values (900, 901, 3, '1', 'IM', localtimestamp, 903)"));
    for (const bool reimpressao : {false, true}) {
        const TListaImpressaoNF l = ListaNotasImpressaoNF(Empresa, reimpressao);
        // The searched number goes in front of the list's own parameters, since the placeholders
        // are filled in that order.
        QVariantList p{QStringLiteral("3")};
        p << l.parametros;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + l.sql + QStringLiteral(") x"), QVariant(p)), reimpressao ? 1 : 0) << reimpressao;
    }
    w->CheckTodas->setChecked(true);
    for (QWidget *c : std::initializer_list<QWidget *>{w->EditCar, w->EditPed, w->EditNum, w->BotaoListaCar, w->BotaoListaPed, w->BotaoListaNum})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    w->CheckTodas->setChecked(false);
    EXPECT_TRUE(w->BotaoListaNum->isEnabled());
    // Unticking also puts the focus back on the first formula. focusWidget() reports it even when
    // the window is not the active one.
    EXPECT_EQ(w->focusWidget(), w->EditCar);
    w->close();
}

} // namespace
