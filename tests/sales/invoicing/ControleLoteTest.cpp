// Batch texts of issued invoices, the delivery manifest windows and the daily billing
// selection.
#include "FaturamentoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "printing/RegistroImpressao.h"
#include "sales/invoicing/ControleLote.h"
#include "sales/invoicing/FormImprRom.h"
#include "sales/invoicing/FormRelFatDia.h"
#include "sales/invoicing/FrmCtrlLote.h"
#include "sales/invoicing/RomaneiosFaturamento.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

namespace {

// Builds on the invoicing base fixture. Invoices are inserted straight into nf and nfi rather than
// through the invoicing service, so a test fully controls number, company, operation and item
// count.
class ControleLoteTest : public BaseFaturamento {
protected:
    // The base set-up runs first. Dialog answers live in a shared instance and would carry over
    // from an earlier test, hence limpar(). Operation 9002 has nature 'E' and serves as the entry
    // that the search must leave out.
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9002, 'COMPRA', 'E', 'GC', 'NF')"));
    }
    // An invoice of the company with n items of beans.
    static int nota(int numero, int itens, int empresa = Empresa, int operacao = Operacao)
    {
        // Item s gets sequence, quantity and price s, so three items have quantities 1, 2 and 3.
        // nfi_lote is not filled, which lets the tests start from items without a batch. The
        // generated key comes back through "returning".
        const int nfcod = ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nftipofrete) "
                                                "values (:0, 901, :1, '1', 'FT', :2, current_date, 'F') returning nfcod"),
                                 {empresa, numero, operacao}));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl) "
                                       "select :0, s, 9002, 9021, s, s from generate_series(1, :1) s"),
                        {nfcod, itens});
        return nfcod;
    }
    static QString lotes(int nfcod)
    {
        // string_agg skips nulls, so coalesce turns a missing batch into '-' and keeps its
        // position visible: three items without batches read "-,-,-".
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(coalesce(nfi_lote, '-'), ',' order by nfiseq) from nfi where nfinfcod = :0"), nfcod));
    }
};

TEST_F(ControleLoteTest, PesquisaSoNotasDeSaidaDaEmpresaPeloTextoDoNumero)
{
    nota(1201, 1);
    nota(1202, 1, Empresa, 9002);   // an entry
    PrepararEmpresa(Empresa2);
    nota(1203, 1, Empresa2);
    // 5120 contains "12" but does not begin with it, so it shows that the pattern "12%" is matched
    // from the start of the number.
    nota(5120, 1);
    auto c = AbrirConsulta(ControleLote::SqlPesquisa(Empresa), QStringLiteral("12%"));
    QStringList numeros;
    for (; !c->eof(); c->proximo()) numeros << c->valor(1).toString();
    EXPECT_EQ(numeros, QStringList{QStringLiteral("1201")});
}

TEST_F(ControleLoteTest, JanelaGravaOsLotesEUmaFalhaGuardaOTextoDigitado)
{
    const int nf = nota(1301, 3);
    auto *w = new TFrmCtrlLote;
    w->show();
    EXPECT_FALSE(w->tbAlterar->isEnabled());
    w->CarregarNota(nf);
    // nota() writes freight kind 'F', which the window shows as FOB.
    EXPECT_EQ(w->EditTipoFrete->text(), QStringLiteral("FOB"));
    ASSERT_EQ(w->GridItens->rowCount(), 3);
    EXPECT_EQ(w->GridItens->editTriggers(), QAbstractItemView::NoEditTriggers);
    w->Alterar();
    ASSERT_TRUE(w->Editando());
    // Column 5 holds the batch text. Setting the item directly does not depend on the grid's edit
    // triggers.
    w->GridItens->item(0, 5)->setText(QStringLiteral("L-01"));
    w->GridItens->item(2, 5)->setText(QStringLiteral("L-03"));
    // a text the column cannot hold: nothing written, the typed texts kept, still in edit
    w->GridItens->item(1, 5)->setText(QString(300, QLatin1Char('X')));
    // The answer is queued before Gravar() because the error dialog opens inside that call.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Erro ao gravar os lotes da nota fiscal.")));
    EXPECT_EQ(lotes(nf), QStringLiteral("-,-,-"));
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(w->GridItens->item(0, 5)->text(), QStringLiteral("L-01"));
    // Only the faulty row is typed again. L-01 and L-03 reach the table from the texts the grid
    // kept after the failure.
    w->GridItens->item(1, 5)->setText(QStringLiteral("L-02"));
    EXPECT_TRUE(w->Gravar());
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(lotes(nf), QStringLiteral("L-01,L-02,L-03"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    w->close();
}

TEST_F(ControleLoteTest, RelatorioPelaQuantidadeDeItens)
{
    ControleLote::RegistrarRelatoriosControleLote();
    QStringList titulos, textos;
    // The executor receives the finished document instead of a printer. It captures the two local
    // lists by reference, so it has to be removed before the test returns.
    DefinirExecutorRAV([&](QTextDocument &d, const QString &titulo, QPageLayout::Orientation) {
        titulos << titulo;
        textos << d.toPlainText();
    });
    // The layout changes between 12 and 13 items: 12 still fits CtrlLote, 13 takes CtrlLote2.
    EXPECT_EQ(ControleLote::RelatorioControleLote(12), QStringLiteral("CtrlLote"));
    EXPECT_EQ(ControleLote::RelatorioControleLote(13), QStringLiteral("CtrlLote2"));
    const int doze = nota(1401, 12), treze = nota(1402, 13);
    // Batches become LOTE-1 to LOTE-13. Finding LOTE-13 in the text shows that the last item of
    // the longer layout was printed.
    ExecutarComando(QStringLiteral("update nfi set nfi_lote = 'LOTE-' || nfiseq where nfinfcod = :0"), treze);
    ControleLote::Imprimir(doze, Empresa);
    ControleLote::Imprimir(treze, Empresa);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("CONTROLE DE LOTE")));
    EXPECT_TRUE(textos[0].contains(QStringLiteral("1401")));
    EXPECT_TRUE(textos[1].contains(QStringLiteral("LOTE-13")));
    // nothing shown: nothing to print
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ControleLote::Imprimir(0, Empresa);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));
    EXPECT_EQ(textos.size(), 2);
    DefinirExecutorRAV(nullptr);
}

TEST_F(ControleLoteTest, RomaneioDeUmCarregamentoPeloGerenciador)
{
    QStringList pedidos;
    RegistrarRotinasImpressao();
    // This replaces the ROMANEIO routine just registered, so it must come second. It records the
    // loading instead of printing and refers to the local list, which is why the usual routines
    // are registered again at the end.
    RegistrarImpressao(QStringLiteral("ROMANEIO"), [&](const ParametrosImpressao &p) { pedidos << p.value(QStringLiteral("P_CARCOD")); });
    auto *w = new TFormImprRom;
    w->show();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The loading field is still empty, so the click must end in the message and leave pedidos
    // empty.
    QTest::mouseClick(w->BotaoImprimir, Qt::LeftButton);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe o Carregamento .")));
    EXPECT_TRUE(pedidos.isEmpty());
    w->close();
    // the loading windows open it with the loading in its field
    TFormImprRom *r = TFormImprRom::Mostrar(95001);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->EditCar->text(), QStringLiteral("95001"));
    r->Imprimir();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("95001")});
    r->close();
    RegistrarRotinasImpressao();
}

TEST_F(ControleLoteTest, FaturamentoDiarioEscolheOsCarregamentosDoPeriodo)
{
    // The day comes from the database server, the same clock that fills localtimestamp in the rows
    // below.
    const QDate hoje = DataHoraServidor().date();
    PrepararEmpresa(Empresa2);
    struct Caso {
        int carregamento;
        int empresa;
        const char *status;
        int diasFaturamento;     // the "FT" row, days before today
        const char *ocultar;     // a further history row, or ""
    };
    // One loading per rule. The status and the history are given separately because the selection
    // depends on both the current status and the rows in cars.
    const Caso casos[] = {
        {96001, Empresa, "FT", 0, ""},      // invoiced today
        {96002, Empresa, "FT", 1, ""},      // yesterday: outside a one-day period
        {96003, Empresa, "AT", 0, "AT"},    // dispatched: hidden only by the gatehouse
        {96004, Empresa, "EF", 0, "EF"},    // settled: hidden without the gatehouse
        {96005, Empresa, "EX", 0, ""},      // cancelled
        {96006, Empresa2, "FT", 0, ""},     // another company
    };
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) values (:0, :1, :2, :3, localtimestamp)"),
                        {c.carregamento, c.empresa, c.carregamento, QString::fromLatin1(c.status)});
        // 23:59 puts the invoicing in the last minute of its day. With hoje as both start and end,
        // 96001 is found only if the end date covers the whole day.
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, 'FT', :2)"),
                        {c.carregamento, c.empresa, QDateTime(hoje.addDays(-c.diasFaturamento), QTime(23, 59))});
        // An empty text has the terminator as its first character, so the condition is false and
        // no second history row is written.
        if (*c.ocultar)
            ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, :2, localtimestamp)"),
                            {c.carregamento, c.empresa, QString::fromLatin1(c.ocultar)});
    }
    // Without the gatehouse the 'EF' row hides 96004, while the dispatched 96003 stays. With 'S'
    // the two change places: 'AT' hides 96003 and 96004 appears.
    ExecutarComando(QStringLiteral("update conf set confportaria = 'N' where confempparcod = :0"), Empresa);
    EXPECT_EQ(CarregamentosFaturamentoDiario(Empresa, hoje, hoje), (QList<int>{96001, 96003}));
    // Starting one day earlier adds 96002 and changes nothing else.
    EXPECT_EQ(CarregamentosFaturamentoDiario(Empresa, hoje.addDays(-1), hoje), (QList<int>{96001, 96002, 96003}));
    ExecutarComando(QStringLiteral("update conf set confportaria = 'S' where confempparcod = :0"), Empresa);
    EXPECT_EQ(CarregamentosFaturamentoDiario(Empresa, hoje, hoje), (QList<int>{96001, 96004}));

    // the window: start after end refused before any printer; otherwise the layouts get the
    // loadings and the company's layout
    QList<int> impressos;
    QString portaUsada;
    bool simplesUsado = false;
    // The layouts are replaced by a function that notes its arguments in local variables. It is
    // reset at the end of the test, before those variables go out of scope.
    DefinirImpressaoRomaneiosTexto([&](const QList<int> &c, const QString &porta, bool simples) {
        impressos = c;
        portaUsada = porta;
        simplesUsado = simples;
    });
    ExecutarComando(QStringLiteral("update conf set conflayoutrom = 2 where confempparcod = :0"), Empresa);
    auto *w = new TFormRelFatDia;
    w->show();
    w->Dinicio->setDate(hoje.addDays(1));
    w->Dfim->setDate(hoje);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Imprimir(QStringLiteral("fila"));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("A data inicial deve ser anterior a data final.")));
    // The port is still empty, so the refused period never reached the layout function.
    EXPECT_TRUE(portaUsada.isEmpty());
    w->Dinicio->setDate(hoje);
    w->Imprimir(QStringLiteral("fila"));
    // confportaria is still 'S' from the check above, which is why 96004 is expected and 96003 is
    // not.
    EXPECT_EQ(impressos, (QList<int>{96001, 96004}));
    EXPECT_EQ(portaUsada, QStringLiteral("fila"));
    EXPECT_FALSE(simplesUsado);
    // The print button must be usable again once a run has ended.
    EXPECT_TRUE(w->BotaoImprimir->isEnabled());
    w->close();
    DefinirImpressaoRomaneiosTexto(nullptr);
}

} // namespace
