// The support desk's read-only lists headless: the customer's statement (delay, interest and
// amount of the open titles, the pending check, orders of every company, figures of the current
// one), the operator's agenda and the prospects to call back, and the printed order read back
// from a PDF.
#include "registers/parties/CadastroTeste.h"

#include "framework/data/DataSet.h"
#include "framework/output/ImpressaoRAV.h"
#include "desk/AgendaApoio.h"
#include "desk/ExtratoApoio.h"
#include "desk/ImpressaoPedidoApoio.h"
#include "sales/orders/PedidoTeste.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The tests share customer 7001 with its titles and orders, the current company 7000, a second
// company 6990 and the logged operator 7009. The static helpers insert one row each, dated back
// from the server's clock, so the expected delays hold on whatever day the tests run.
class ExtratoAgendaApoioTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        PrepararPrecosPedido7000();
        // Operation 213 is inserted or corrected, while the interest settings are only updated, so
        // company 7000 must already have its conf row. The titles of 7001 and all visits are
        // deleted because the tests compare exact counts and lists. Orders are left alone, so a
        // test that counts them clears them itself.
        ExecutarTodos({
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (213, 'VENDA TELEMARKETING', 'G', 'A', 'S', 'VE') "
                           "on conflict (opnfcod) do update set opnfsta = 'G', opnftopnfcod = 'VE'"),
            QStringLiteral("insert into par (parcod, pardes) values (6990, 'OUTRA EMPRESA') on conflict do nothing"),
            QStringLiteral("insert into emp (empparcod) values (6990) on conflict do nothing"),
            QStringLiteral("update conf set conf_tx_juros = 3, conf_mora = 0 where confempparcod = 7000"),
            QStringLiteral("delete from doc where docdevparcod = 7001"),
            QStringLiteral("delete from visitas"),
        });
        EmpresaAtual = 7000;
        ParceiroUsuarioLogado = 7009;
    }
    void TearDown() override
    {
        // The logged partner is a global that outlives the fixture object, so it goes back to 0;
        // otherwise a later test could start as operator 7009.
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }
    static void titulo(int diasAtras, const char *valor)
    {
        // The due date lies diasAtras days before the server's current_date: 0 is due today, 1
        // fell due yesterday. The cast matters because PostgreSQL also has date minus date and
        // could take an untyped parameter for a date. The launch date is fixed at 40 days ago, so
        // keep diasAtras at 40 or less for a title due no earlier than it was launched.
        ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod, doctccod, docdlan) "
                                       "values (7000, 'CRC', 'AN', :0, current_date - cast(:1 as integer), 7001, 7011, current_date - 40)"),
                        QVariantList{QVariant::fromValue(Decimal::deTexto(QString::fromLatin1(valor))), diasAtras});
    }
    static void pedido(int codigo, int empresa, const char *status, int diasAtras)
    {
        // The one number fills both pvcod and pvnumped. Each order belongs to customer 7001 with a
        // total of 100 and no freight or insurance; a test that needs other amounts updates the
        // row afterwards. make_interval takes days as an integer, hence the cast.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod, pvsta, pvvt, pvfrete, "
                                       "pv_seguro, pvbloq, pvdlanc) values (:0, :1, :2, 7001, 7002, 7020, 7011, 213, :3, 100, 0, 0, 'N', localtimestamp - "
                                       "make_interval(days => cast(:4 as integer)))"),
                        {codigo, codigo, empresa, QString::fromLatin1(status), diasAtras});
    }
};

TEST_F(ExtratoAgendaApoioTest, TitulosAtrasoJurosEPendencia)
{
    titulo(0, "100");
    TExtratoApoio e;
    e.Abrir(7001, 7000);
    ASSERT_EQ(e.QueryExt.quantidadeRegistros(), 1);
    EXPECT_EQ(e.QueryExt.campo(QStringLiteral("atraso")).inteiro(), 0);
    EXPECT_FALSE(e.PendenciaFinanceira()) << "due today is not overdue";
    titulo(1, "300");
    // The same object is opened again to pick up the title just inserted. The expected 2 records
    // also show that a second Abrir replaces the list: appending to the first one would give 3.
    e.Abrir(7001, 7000);
    ASSERT_EQ(e.QueryExt.quantidadeRegistros(), 2);
    e.QueryExt.primeiro();   // by due date: yesterday's first
    EXPECT_EQ(e.QueryExt.campo(QStringLiteral("atraso")).inteiro(), 1);
    // 3 % a month pro rata: 300 x 3 / 100 / 30 x 1 day = 0,30
    EXPECT_EQ(e.QueryExt.campo(QStringLiteral("juros")).decimal(), Decimal::deTexto(QStringLiteral("0.30")));
    EXPECT_EQ(e.QueryExt.campo(QStringLiteral("montante")).decimal(), Decimal::deTexto(QStringLiteral("300.30")));
    EXPECT_TRUE(e.PendenciaFinanceira());
    // The figure is the face value of both titles, 100 + 300: the title due today is counted in
    // and the 0,30 of interest is left out.
    EXPECT_EQ(e.QDados.campo(QStringLiteral("vencido")).decimal(), Decimal(400));
}

TEST_F(ExtratoAgendaApoioTest, PedidosDeTodasAsEmpresasFigurasDaAtual)
{
    ExecutarComando(QStringLiteral("delete from pv where pvcliparcod = 7001"));
    // Company, status and age differ from order to order so that a wrong choice shows in the
    // result: counting days from 960001 would give 10, from 960002 it would give 2, and only
    // 960003 gives 1.
    pedido(960001, 7000, "FT", 10);
    pedido(960002, 6990, "AP", 2);
    pedido(960003, 7000, "NC", 1);
    TExtratoApoio e;
    e.Abrir(7001, 7000);
    EXPECT_EQ(e.QHistPV.quantidadeRegistros(), 1);
    EXPECT_EQ(e.QiPV.quantidadeRegistros(), 2) << "pending orders of every company";
    // days without buying: the latest order of this company (the quote counts for the date)
    EXPECT_EQ(e.DiasSemComprar().toInt(), 1);
    // This leaves the NC quote as the only order of company 7000, and the figure becomes null, not
    // 1. A quote can move the date forward for a customer who has another order here, but it does
    // not count as a purchase by itself, and the order in 6990 does not fill the gap.
    ExecutarComando(QStringLiteral("delete from pv where pvcod = 960001"));
    e.Abrir(7001, 7000);
    EXPECT_TRUE(e.DiasSemComprar().isNull()) << "only a quote in this company";
    // Customer 0 stands for no customer. The object still holds the data of 7001 from the call
    // before, so this also checks that the old figures and orders are dropped.
    e.Abrir(0, 7000);
    EXPECT_TRUE(e.Acumulado().isNull());
    EXPECT_EQ(e.QiPV.quantidadeRegistros(), 0);
}

TEST_F(ExtratoAgendaApoioTest, AgendaDoOperadorEProspects)
{
    ExecutarTodos({
        QStringLiteral("insert into par (parcod, pardes, parsit, parmuncod) values (7070, 'PROSPECT ATIVO', 'A', 7000), (7071, 'PROSPECT INATIVO', 'I', 7000), "
                       "(7072, 'CLIENTE AREA 2', 'A', 7000), (7008, 'OUTRO VENDEDOR', 'A', null) on conflict do nothing"),
        QStringLiteral("insert into cli (cliparcod, cli_av_codigo, climuncodent) values (7070, 1, 7000), (7071, 1, 7000), (7072, 2, 7000) "
                       "on conflict (cliparcod) do update set cli_av_codigo = excluded.cli_av_codigo"),
        // pending today at 23:30 for the operator; pending for another seller; realised by the operator for another seller
        QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_nat, visitas_dlan) values "
                       "(7070, current_date + time '23:30', 7009, 'E', localtimestamp), (7072, current_date + time '08:00', 7008, 'I', localtimestamp), "
                       "(7071, current_date + time '09:00', 7009, 'I', localtimestamp)"),
        QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, "
                       "visitas_cod_vendedor_realizou, visitas_dlan) values (7072, current_date - 1, current_date + time '10:00', 7008, 7009, localtimestamp)"),
    });
    // Returns the customer codes in the order of the query, joined by commas, not a count;
    // comparing the text therefore checks the sorting as well as the selection. No rows give an
    // empty string. Parameters are bound by position from 0, so their order in the list must
    // follow the placeholders in the SQL.
    const auto contar = [](const TConsultaApoio &c) {
        TDataSet ds(c.sql);
        for (int i = 0; i < c.parametros.size(); ++i) ds.definirParametro(i, c.parametros[i]);
        ds.abrir();
        QStringList r;
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << QString::number(ds.valorNaPosicao(i, ds.campo(QStringLiteral("cliente"))).toInt());
        return r.join(u',');
    };
    TFiltroAgendaApoio a;
    // Start and end are the same date, yet the visit at 23:30 has to be found, so the end of the
    // range must reach the last second of that day. The result runs by time: 7071 at 09:00, then
    // 7070 at 23:30.
    a.inicio = a.fim = QDate::currentDate();
    a.operador = 7009;
    EXPECT_EQ(contar(MontarAgendaApoio(a)), QStringLiteral("7071,7070")) << "one day covers 00:00:00 to 23:59:59";
    // For realised visits the date and the operator are taken from the realisation: the visit of
    // 7072 was scheduled for yesterday by seller 7008, but 7009 realised it today at 10:00.
    a.realizadas = true;
    EXPECT_EQ(contar(MontarAgendaApoio(a)), QStringLiteral("7072"));
    a.realizadas = false;
    // The only customer in area 2 is 7072, whose pending visit today belongs to seller 7008. Area
    // and operator must both match, so nothing is left for 7009.
    a.area = 2;
    EXPECT_EQ(contar(MontarAgendaApoio(a)), QString());
    TFiltroProspectApoio p;
    p.inicio = p.fim = QDate::currentDate();
    EXPECT_EQ(contar(MontarProspectApoio(p)), QStringLiteral("7070")) << "active prospects of every seller";
    // The visit of 7070 belongs to 7009, so asking for seller 7008 empties the list. Setting the
    // seller back to 0 below removes that filter, which leaves the city as the sole reason for the
    // last empty result: the prospects are in 7000, not 9999.
    p.vendedor = 7008;
    EXPECT_EQ(contar(MontarProspectApoio(p)), QString());
    p.vendedor = 0;
    p.cidade = 9999;
    EXPECT_EQ(contar(MontarProspectApoio(p)), QString());
    EXPECT_TRUE(VisitaExternaApoio(QStringLiteral("E")));
    EXPECT_FALSE(VisitaExternaApoio(QStringLiteral("I")));
    EXPECT_EQ(AutorComentarioApoio(0, QDateTime::currentDateTime()), QString());
    // The name is cut to 13 characters, so the 14 of "OUTRO VENDEDOR" lose the final R, and the
    // time of day is not shown. Author 0 gives an empty text whatever the date.
    EXPECT_EQ(AutorComentarioApoio(7008, QDateTime(QDate(2024, 3, 5), QTime(10, 0))), QStringLiteral("De: OUTRO VENDEDO 05/03/2024"));
}

QString TextoPDF(const QString &arquivo)
{
    // Needs the pdftotext program on the path; the final "-" sends the text to standard output. A
    // program that is absent, fails or takes over 30 seconds yields a marker text instead of an
    // empty one, so the failed comparisons print the real cause.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ExtratoAgendaApoioTest, PedidoImpressoEmPDF)
{
    RegistrarRelatorioPedidoApoio();
    ExecutarTodos({QStringLiteral("update par set pardes = 'DISTRIBUIDORA ZETA', parcnpjcpf = '11222333000181', parierg = '110042490114', parrua = 'RUA UM', "
                                  "parbai = 'CENTRO', parcep = '01001-000', parfone = '1130000000', parfax = '1130000001' where parcod = 7000"),
                   QStringLiteral("delete from pv where pvcod = 960010")});
    pedido(960010, 7000, "NC", 0);
    TImpressaoPedidoApoio p;
    p.pedido = 960010;
    p.cliente = 7001;
    p.municipioEnt = QStringLiteral("SAO PAULO");
    p.ufEnt = QStringLiteral("SP");
    p.refEnt = QStringLiteral("PORTAO AZUL");
    p.refCob = QStringLiteral("SALA 2");
    p.obsPed = QStringLiteral("ENTREGAR CEDO");
    p.obsCli = QStringLiteral("NAO DIGITADO AINDA GRAVADO");
    // The map goes from a register field's name to the text on screen, and that text must reach
    // the paper without having been saved first.
    p.cadastro.insert(QStringLiteral("cliruaent"), QStringLiteral("RUA DA ENTREGA AINDA DIGITADA"));   // unsaved typing prints as shown
    auto doc = DocumentoPedidoApoio(p);
    ASSERT_NE(doc, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pedido.pdf"));
    {
        // The inner block ends the writer's life before the file is read: the PDF is completed
        // when the writer is destroyed.
        QPdfWriter w(pdf);
        doc->print(&w);
    }
    // Collapses the padding and line breaks that the layout mode produces into single spaces, so
    // the expected texts can run across columns and lines.
    const QString texto = TextoPDF(pdf).simplified();
    for (const char *esperado : {"DISTRIBUIDORA ZETA", "CNPJ:11.222.333/0001-81 Inscr.Est.:110042490114", "RUA UM, CENTRO, SAO PAULO-SP",
                                 "01001-000 Fone: 1130000000, Fax: 1130000001", "SAO PAULO, ", "PORTAO AZUL", "SALA 2", "ENTREGAR CEDO",
                                 "NAO DIGITADO AINDA GRAVADO", "SAO PAULO-SP", "00960010", "RUA DA ENTREGA AINDA DIGITADA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // no order: the message, nothing drawn
    resp.responder(QStringLiteral("OK"));
    // Without an order the result is a null pointer, so a caller has to test it before printing.
    EXPECT_EQ(DocumentoPedidoApoio(TImpressaoPedidoApoio()), nullptr);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));
}

// The order's lines print the values of the window's grid: "Vl. Unit." the sale value over the
// packaging's units, "Vl. Total" the ordered quantity at the sale value, the served total in a
// column of its own; the lines add up to "Valor Total" whether nothing or half was served.
TEST_F(ExtratoAgendaApoioTest, LinhasDoPedidoImpressoComOsValoresDaTela)
{
    RegistrarRelatorioPedidoApoio();
    ExecutarComando(QStringLiteral("delete from pv where pvcod = 960020"));
    pedido(960020, 7000, "NC", 0);
    // The helper gives each order a total of 100, so it is set here to the sum of the lines: 2 x
    // 12,50 + 1 x 30,00 = 55,00. The first line's unit value is 12,50 / 6 = 2,08 after rounding.
    ExecutarTodos({QStringLiteral("update pv set pvvt = 55, pvvtate = 0 where pvcod = 960020"),
                   // 2 boxes of 6 at 12,50 the box; 1 unit at 30,00
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuveun, pviseq, pviqtde, pviqtdeate, pviuvemult, "
                                  "pvivlven, pvivltab) values (960020, 7000, 7100, 71001, 'CX', 1, 2, 0, 6, 12.50, 12.50), "
                                  "(960020, 7000, 7101, 71011, 'UN', 2, 1, 0, 1, 30, 30)")});
    // the rows of the lines' table, cells joined by "|"
    const auto linhas = [] {
        TImpressaoPedidoApoio p;
        p.pedido = 960020;
        p.cliente = 7001;
        auto doc = DocumentoPedidoApoio(p);
        QStringList r;
        if (!doc) return r;
        // The table is recognised by its heading "Vl. Unit." in column 5, as the document may hold
        // other frames and tables. The cast gives null for a plain frame, and the column count is
        // tested before the cell is touched. Reading starts at column 3, the quantity, which gives
        // five cells per row.
        for (QTextFrame *f : doc->rootFrame()->childFrames()) {
            auto *t = qobject_cast<QTextTable *>(f);
            if (!t || t->columns() < 8 || t->cellAt(0, 5).firstCursorPosition().block().text() != QLatin1String("Vl. Unit.")) continue;
            for (int l = 0; l < t->rows(); ++l) {
                QStringList c;
                for (int col = 3; col < t->columns(); ++col) {
                    // Selects from the first to the last position of the cell, so text spread over
                    // several blocks is read whole.
                    QTextCursor cur = t->cellAt(l, col).firstCursorPosition();
                    cur.setPosition(t->cellAt(l, col).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    c << cur.selectedText();
                }
                r << c.join(u'|');
            }
        }
        const QString texto = doc->toPlainText();
        // The total is cut out of the plain text from its label up to "Valor Atendido". A missing
        // label adds an empty entry, so the comparison fails visibly instead of passing with one
        // line fewer.
        const qsizetype i = texto.indexOf(QStringLiteral("Valor Total: "));
        r << (i < 0 ? QString() : texto.mid(i, texto.indexOf(QStringLiteral("Valor Atendido"), i) - i).trimmed());
        return r;
    };
    struct Caso {
        const char *nome, *status, *servido, *servidoTotal;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"orçamento, nada servido", "NC", "0", "0",
         {QStringLiteral("Qtde|Qtde Ate|Vl. Unit.|Vl. Total|Vl. Total Ate."), QStringLiteral("2,00|0,00|2,08|25,00|0,00"),
          QStringLiteral("1,00|0,00|30,00|30,00|0,00"), QStringLiteral("Valor Total: 55,00")}},
        {"aprovado, a primeira linha servida pela metade", "AA", "1", "12.50",
         {QStringLiteral("Qtde|Qtde Ate|Vl. Unit.|Vl. Total|Vl. Total Ate."), QStringLiteral("2,00|1,00|2,08|25,00|12,50"),
          QStringLiteral("1,00|0,00|30,00|30,00|0,00"), QStringLiteral("Valor Total: 55,00")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases reuse the same order, so each one writes the status, the served total and the
        // served quantity again. In the second, 1 of the 2 boxes is served: 1 x 12,50 = 12,50 in
        // the last column, while the ordered total stays at 25,00 and the order's at 55,00.
        ExecutarComando(QStringLiteral("update pv set pvsta = :0, pvvtate = :1 where pvcod = 960020"),
                        {QString::fromLatin1(c.status), QString::fromLatin1(c.servidoTotal)});
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = :0 where pvipvcod = 960020 and pviseq = 1"), QString::fromLatin1(c.servido));
        EXPECT_EQ(linhas().join(u'\n').toStdString(), c.esperado.join(u'\n').toStdString());
    }
}

} // namespace
