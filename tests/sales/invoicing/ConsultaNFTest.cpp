// "Consultar Nota Fiscal": the query built from the filters (bound values, each invoice once,
// the returns of the listed invoices), its totals, the refusals before any SQL, "&Salvar como"
// and the window offscreen.
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ConsultaNF.h"
#include "sales/invoicing/FormConsultaNF.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

namespace {

// Every test starts with five invoices of today in company 900: sales 501, 502 and 503, and
// returns 12 and 15, both pointing to 501. The sales differ in value, authorisation and returns,
// so each filter has a distinct expected list.
class ConsultaNFTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The first row gives user 903 access to company 900, which the query builder checks.
        // Operation 9301 is an outgoing sale and 9302 an incoming return, and the last row gives
        // customer 901 the institution searched for by the institution filter.
        for (const QString &sql :
             {QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (903, 900)"),
              QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                             "(9301, 'VENDA', 'S', 'C', 'NF', 'VE'), (9302, 'DEVOLUCAO DE CLIENTE', 'E', 'C', 'NF', 'DC')"),
              QStringLiteral("insert into cliend (cliendcliparcod, cliendinstituicao) values (901, 'BANCO DO BRASIL')")})
            ExecutarComando(sql);
        // The total and the product value differ on purpose, so that swapping the two sums in the
        // totals line would show.
        vendida = nota(501, 9301, QStringLiteral("100.00"), QStringLiteral("80.00"));
        nota(502, 9301, QStringLiteral("50.00"), QStringLiteral("50.00"));
        // Without an nfe row this invoice falls under "not authorised" and drops out wherever the
        // authorised filter is set.
        semNFe = nota(503, 9301, QStringLiteral("30.00"), QStringLiteral("30.00"), false);
        // two returns of the first invoice
        for (int n : {15, 12}) ExecutarComando(QStringLiteral("update nf set nfdevolnfcod = :0 where nfcod = :1"), {vendida, nota(n, 9302, QStringLiteral("10"), QStringLiteral("10"))});
        // Two items of the same product in different units: a plain join on the product would list
        // the invoice twice and double its total.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfivl) values "
                                       "(:0, 900, 9001, 9011, 1, 40, 40), (:0, 900, 9001, 9012, 1, 40, 40)"),
                        vendida);
        RespondedorDialogos::instancia().limpar();
    }
    // An invoice of today with its NF-e authorised (or without its record); its code.
    static int nota(int numero, int operacao, const QString &valor, const QString &produtos, bool autorizada = true)
    {
        // The amounts are bound as text and cast in SQL, which keeps them exact. Codes are
        // expected to follow the order of creation, so the test can address 502 as vendida + 1.
        const int nf = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl, nfvlpro) "
                           "values (900, 901, :0, '1', :1, 'FT', current_date, localtimestamp, cast(:2 as numeric), cast(:3 as numeric)) returning nfcod"),
            {numero, operacao, valor, produtos}));
        // The row carries a protocol number but no nfesituacao; the test of the colours fills that
        // in itself.
        if (autorizada)
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfe_infprot_nprot) values (:0, 900, '135')"), nf);
        return nf;
    }
    // The narrowest common filter: company 900, today only. With the nature left at its default,
    // only the sales are listed, not the returns.
    static TFiltrosConsultaNF filtros()
    {
        TFiltrosConsultaNF f;
        f.empresas = QStringLiteral("900");
        f.de = f.ate = QDate::currentDate();
        return f;
    }
    // Builds, binds and runs the query as user 903. The numbers are sorted so that expectations
    // don't depend on the query's order, but duplicates are kept, so an invoice listed twice makes
    // the comparison fail.
    static QList<int> numeros(const TFiltrosConsultaNF &f, TTotaisConsultaNF *totais = nullptr)
    {
        const TFiltroSQL sql = MontarConsultaNF(f, 903);
        TDataSet ds(sql.sql);
        ds.definirParametros(sql.valores);
        ds.abrir();
        // The totals are taken from the open dataset before the loop, which starts again from the
        // first row by itself.
        if (totais) *totais = TotalizarConsultaNF(ds);
        QList<int> r;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) r << ds.campo(QStringLiteral("nfnum")).inteiro();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Only builds the query and never runs it, so a message returned here proves that the refusal
    // came before the database was asked. An empty result means the filters were accepted.
    static QString erro(const TFiltrosConsultaNF &f)
    {
        try {
            MontarConsultaNF(f, 903);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    // Codes, not numbers: vendida is invoice 501, the one with items and returns, and semNFe is
    // 503.
    int vendida = 0, semNFe = 0;
};

TEST_F(ConsultaNFTest, AutorizadasComTotaisEDevolucoesDasNotasListadas)
{
    TFiltrosConsultaNF f = filtros();
    f.situacaoReceita = 2;   // "Autorizada"
    TTotaisConsultaNF t;
    EXPECT_EQ(numeros(f, &t), (QList<int>{501, 502}));
    // 80 + 50 gives 130,00 for products and 100 + 50 gives 150,00 in total; 503 is left out
    // because it has no nfe row.
    EXPECT_EQ(t.texto(), QStringLiteral("Numero de Notas: 2   Valor Venda (Produtos): 130,00   Valor Total: 150,00"));
    // the product filter matches two items of one invoice: listed and counted once
    f.produto = QStringLiteral("9001");
    EXPECT_EQ(numeros(f, &t), QList<int>{501});
    EXPECT_EQ(t.notas, 1);
    // Stays at 100 although two items match; counting per item would give 200.
    EXPECT_EQ(t.valorTotal, Decimal::deTexto(u"100"));
    // both natures, every situation: the returns too; "Nf(s) de Referência" of the first
    TFiltrosConsultaNF todas = filtros();
    // Value 2 takes in incoming and outgoing invoices alike, which brings in returns 12 and 15.
    todas.natureza = 2;
    EXPECT_EQ(numeros(todas), (QList<int>{12, 15, 501, 502, 503}));
    const TFiltroSQL sql = MontarConsultaNF(filtros(), 903);
    TDataSet ds(sql.sql);
    ds.definirParametros(sql.valores);
    ds.abrir();
    ASSERT_TRUE(ds.localizar(QStringLiteral("nfcod"), vendida));
    // The returns were created as 15 and then 12, so the column has to sort them. They appear here
    // although the default filter does not list them as rows.
    EXPECT_EQ(ds.campo(QStringLiteral("notas_devolvidas")).texto(), QStringLiteral("12, 15"));
    // drawn purple, even though authorised
    ExecutarComando(QStringLiteral("update nfe set nfesituacao = 'AUTORIZADO' where nfenfcod in (:0, :1)"), {vendida, vendida + 1});
    // The dataset holds the rows read earlier, so it must be reopened to see the updated status.
    ds.fechar();
    ds.abrir();
    // Three outcomes are told apart: 501 has returns, and purple wins over its authorised status;
    // 503 has no nfe row and is black; 502 is authorised without returns and is green.
    for (ds.primeiro(); !ds.eof(); ds.proximo())
        EXPECT_EQ(CorNotaConsultaNF(ds, ds.posicao()), ds.campo(QStringLiteral("nfcod")).inteiro() == vendida ? QColor(128, 0, 128)
                                                       : ds.campo(QStringLiteral("nfcod")).inteiro() == semNFe ? QColor(Qt::black)
                                                                                                             : QColor(0, 128, 0));
    // Keeps only invoices that have been returned, so even with both natures selected just 501
    // remains.
    todas.nfDevolvida = 1;
    EXPECT_EQ(numeros(todas), QList<int>{501});
    // "Não autorizada", another day, a value range
    TFiltrosConsultaNF outra = filtros();
    outra.situacaoReceita = 1;
    EXPECT_EQ(numeros(outra), QList<int>{503});
    outra = filtros();
    // All invoices were issued today, so a period consisting of yesterday finds none.
    outra.de = outra.ate = QDate::currentDate().addDays(-1);
    EXPECT_TRUE(numeros(outra).isEmpty());
    outra = filtros();
    outra.comparacaoValor = 2;
    outra.valor2 = QStringLiteral("60,00");   // "Entre" with the second value only: from 0
    // The range runs from 0 to 60, so 50 and 30 fall inside and 100 outside.
    EXPECT_EQ(numeros(outra), (QList<int>{502, 503}));
    outra = filtros();
    // A lower-case fragment is enough to match BANCO DO BRASIL, and all three sales belong to that
    // customer.
    outra.instituicao = QStringLiteral("ban");
    EXPECT_EQ(numeros(outra), (QList<int>{501, 502, 503}));
    outra.instituicao = QStringLiteral("Todos");
    EXPECT_EQ(numeros(outra).size(), 3);
}

TEST_F(ConsultaNFTest, PeriodoDoLancamentoIncluiOsDiasInteirosDasPontas)
{
    // registration times at the edges of March 2026 (the issue date stays today)
    for (const auto &[numero, horario] : {std::pair<int, const char *>{12, "2026-02-28 23:59:59.999"}, {15, "2025-06-01 12:00:00"}, {501, "2026-03-01 00:00:00"},
                                          {502, "2026-03-31 23:59:59.999"}, {503, "2026-04-01 00:00:00"}})
        ExecutarComando(QStringLiteral("update nf set nfcadhorario = cast(:0 as timestamp) where nfempparcod = 900 and nfnum = :1"),
                        {QString::fromLatin1(horario), numero});
    // One period and the invoices it must list. tipoData 0 compares the registration time and 1
    // the issue date.
    struct Caso {
        QDate de, ate;
        int tipoData;
        QList<int> esperadas;
    };
    const QDate hoje = QDate::currentDate();
    // The end day counts in full: 502, registered at 23:59:59.999 on 31 March, belongs to March,
    // while 503, at midnight on 1 April, does not. Comparing the timestamp with the bare end date
    // would lose 502. Invoice 15, registered in June 2025, must show up only by issue date.
    const Caso casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 31), 0, {501, 502}},
        {QDate(2026, 3, 31), QDate(2026, 3, 31), 0, {502}},
        {QDate(2026, 4, 1), QDate(2026, 4, 1), 0, {503}},
        {QDate(2026, 2, 28), QDate(2026, 3, 1), 0, {12, 501}},
        {QDate(2026, 3, 31), QDate(2026, 3, 1), 0, {}},     // the period upside down: nothing
        {hoje, hoje, 1, {12, 15, 501, 502, 503}},            // the issue date: today's, whatever the registration
    };
    for (const Caso &c : casos) {
        TFiltrosConsultaNF f = filtros();
        // Both natures, because 12 and 15 are returns and the default would hide them.
        f.natureza = 2;
        f.de = c.de;
        f.ate = c.ate;
        f.tipoData = c.tipoData;
        EXPECT_EQ(numeros(f), c.esperadas) << c.de.toString(Qt::ISODate).toStdString() << " " << c.ate.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ConsultaNFTest, EntradasMaliciosasEInvalidasNaoChegamAoSQL)
{
    // preparar spoils one field of an otherwise valid filter, so the outcome can be traced to that
    // field alone.
    struct Caso {
        const char *nome;
        std::function<void(TFiltrosConsultaNF &)> preparar;
        const char *mensagem;   // empty: runs and finds nothing
    };
    // Free text such as series, state and institution is accepted and compared as a plain value,
    // so quotes match nothing. A lone % must also be taken literally; as a wildcard it would match
    // the customer's institution and list all three sales. Codes and amounts are refused when
    // malformed: "1e3" is not read as 1000. In "900,1" access to 900 does not cover company 1.
    const QList<Caso> casos = {
        {"aspas na série", [](TFiltrosConsultaNF &f) { f.serie = QStringLiteral("1' or '1'='1"); }, ""},
        {"aspas na UF", [](TFiltrosConsultaNF &f) { f.comboUF = 1; f.uf = QStringLiteral("SP' or 1=1 --"); }, ""},
        {"aspas na instituição", [](TFiltrosConsultaNF &f) { f.instituicao = QStringLiteral("%') or 1=1 --"); }, ""},
        {"curinga na instituição", [](TFiltrosConsultaNF &f) { f.instituicao = QStringLiteral("%"); }, ""},
        {"letras no código", [](TFiltrosConsultaNF &f) { f.parceiro = QStringLiteral("90a"); }, "Parceiro \"90a\" não é um código válido"},
        {"letras no valor", [](TFiltrosConsultaNF &f) { f.valor1 = QStringLiteral("1e3"); }, "Valor \"1e3\" não é um valor válido"},
        {"empresa sem acesso", [](TFiltrosConsultaNF &f) { f.empresas = QStringLiteral("900,1"); }, "O usuário não tem acesso à empresa 1."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TFiltrosConsultaNF f = filtros();
        c.preparar(f);
        // An empty message marks the cases that must run. If the typed text changed the condition,
        // today's sales would appear and the list would not be empty.
        if (*c.mensagem) {
            EXPECT_EQ(erro(f), QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(numeros(f).isEmpty());
        }
    }
}

TEST_F(ConsultaNFTest, SalvarComoCriaPedidoComOsItensDaNota)
{
    // Creates a new order from invoice 501; the result carries the order code and a message for
    // the user.
    const TResultadoSalvarComo r = SalvarNotaComoPedido(vendida, 903);
    ASSERT_GT(r.pedido, 0) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, QStringLiteral("Nota fiscal 501 reaproveitada"));
    // The order keeps a reference to the invoice it came from, takes over its customer and starts
    // with status AP.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0 and pvrefnfcod = :1 and pvcliparcod = 901 and pvsta = 'AP'"),
                     QVariantList{r.pedido, vendida}),
              1);
    // Each item reads unit:quantity:total. Sorting inside the aggregate makes the text independent
    // of row order, and the cast to numeric(10,0) drops the decimals, so the quantity reads 1.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviuvecod || ':' || pviqtde::numeric(10,0) || ':' || pvivltotal, ',' "
                                                        "order by pviuvecod) from pvi where pvipvcod = :0"),
                                         r.pedido)),
              QStringLiteral("9011:1:40.00,9012:1:40.00"));
    // An invoice code that does not exist yields order 0 instead of a new order.
    EXPECT_EQ(SalvarNotaComoPedido(999999, 903).pedido, 0);
}

TEST_F(ConsultaNFTest, JanelaSelecionaMostraTotaisExportaESalvaComo)
{
    TFormConsultaNF j;
    auto &r = RespondedorDialogos::instancia();
    // Called before any search, so there are no rows and the window only shows a notice.
    j.Exportar();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!"))) << r.ultimoTexto().toStdString();
    j.Editpar->setText(QStringLiteral("9x"));
    // A refusal by the query builder comes out as a dialog and a false result, not as an exception
    // reaching the caller.
    EXPECT_FALSE(j.Selecionar());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não é um código válido")));
    j.Editpar->clear();
    j.CBSitReceita->setCurrentIndex(2);
    // The history row names the invoice by company, partner, number and series, not by its code.
    ExecutarComando(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                                   "values (900, 901, 501, '1', 'FT', localtimestamp, 903)"));
    ASSERT_TRUE(j.Selecionar()) << r.ultimoTexto().toStdString();
    EXPECT_EQ(j.LabelTotais->text(), QStringLiteral("Numero de Notas: 2   Valor Venda (Produtos): 130,00   Valor Total: 150,00"));
    // the details follow the invoice under the cursor
    ASSERT_TRUE(j.QueryNF().localizar(QStringLiteral("nfcod"), vendida == j.QueryNF().campo(QStringLiteral("nfcod")).inteiro() ? vendida + 1 : vendida));
    // If the cursor already stood on 501, the previous step moved it to 502. Either way it has
    // really moved onto 501 by now, so the details below come from following the cursor.
    ASSERT_TRUE(j.QueryNF().localizar(QStringLiteral("nfcod"), vendida));
    EXPECT_EQ(j.QueryHistorico().quantidadeRegistros(), 1);
    EXPECT_TRUE(j.QueryDocumentos().ativo());
    r.limpar();
    // Queued in the order the dialogs appear: first the confirmation, then the notice with the new
    // order's number.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    j.SalvarComo();
    // Stops the test unless both dialogs appeared, since the next check reads the second text.
    ASSERT_EQ(r.textos().size(), 2);
    EXPECT_TRUE(r.textos().at(1).contains(QStringLiteral("Nota fiscal 501 reaproveitada - Novo pedido: "))) << r.textos().at(1).toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvrefnfcod = :0"), vendida), 1);
}

TEST_F(ConsultaNFTest, RepresentanteSemAcaoVeSoAsSuasNotas)
{
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) select 903 where not exists (select 1 from rca where rcaparcod = 903)"));
    // Only 502 goes to representative 903; every other invoice goes to 901, so own and foreign
    // sales can be told apart.
    ExecutarComando(QStringLiteral("update nf set nfrcaparcod = case when nfnum = 502 then 903 else 901 end"));
    // Set before any window is created, because the representative field is already filled and
    // locked on construction. The usual login is put back at the end, as the variable is global
    // and outlives the test.
    UsuarioLogado = QStringLiteral("ana");
    struct Caso {
        const char *digitado;
        bool acao;
        QList<int> numeros;
    };
    // The order is essential: the privilege inserted for the third case stays in the table, so the
    // cases without it have to run first.
    const Caso casos[] = {
        {"", false, {502}},        // the edit comes filled and locked
        {"901", false, {502}},     // another representative typed anyway: still his own
        {"", true, {501, 502}},
        {"901", true, {501}},
    };
    for (const Caso &c : casos) {
        if (c.acao)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) select 903, 'VISUALIZAR_VENDA_DE_TERCEIROS' "
                                           "where not exists (select 1 from privesp where privespusucod = 903 and privespacao = 'VISUALIZAR_VENDA_DE_TERCEIROS')"));
        // A new window for each case, so that it is set up under the privileges in force at that
        // moment.
        TFormConsultaNF j;
        EXPECT_EQ(j.EditRcaCod->isReadOnly(), !c.acao);
        EXPECT_EQ(j.EditRcaCod->text(), c.acao ? QString() : QStringLiteral("903"));
        // setText works even on a read-only edit, which lets the second case enter a foreign
        // representative; the query must still hold to the user's own.
        if (*c.digitado) j.EditRcaCod->setText(QString::fromLatin1(c.digitado));
        j.CBSitReceita->setCurrentIndex(2);
        ASSERT_TRUE(j.Selecionar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        QList<int> vistos;
        for (j.QueryNF().primeiro(); !j.QueryNF().eof(); j.QueryNF().proximo())
            if (j.QueryNF().campo(QStringLiteral("nfnum")).inteiro() > 500) vistos << j.QueryNF().campo(QStringLiteral("nfnum")).inteiro();
        std::sort(vistos.begin(), vistos.end());
        EXPECT_EQ(vistos, c.numeros) << c.digitado << " " << c.acao;
    }
    UsuarioLogado = QStringLiteral("zorvane");
}

// The batches follow the product of the item under the cursor; the correction letter under the
// cursor shows its suggested text.
TEST_F(ConsultaNFTest, LotesDoItemAtualETextoSugeridoDaCarta)
{
    // A second product on the invoice, so that moving between items has to change the batches
    // shown.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfivl) values "
                                   "(:0, 900, 9002, 9021, 1, 5, 5)"),
                    vendida);
    // Two batches for product 9001 and one for 9002; all belong to the same invoice, so a query by
    // invoice alone would return three.
    ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde) values "
                                   "(:0, 9001, 9001, 1), (:0, 9001, 9002, 1), (:0, 9002, 9003, 1)"),
                    vendida);
    const int carta = ValorInteiro(SelecionarValor(QStringLiteral("insert into nfcce (nfccenfcod, nfcceseq) values (:0, 1) returning nfccecod"), vendida));
    // The text of the letter is kept in a child row, tied by the code returned from the previous
    // insert.
    ExecutarComando(QStringLiteral("insert into nfccei (nfcceinfccecod, nfcceiseq, nfcceidescricao) values (:0, 1, 'ONDE SE LE A, LEIA-SE B')"), carta);
    TFormConsultaNF j;
    j.CBSitReceita->setCurrentIndex(2);
    ASSERT_TRUE(j.Selecionar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    ASSERT_TRUE(j.QueryNF().localizar(QStringLiteral("nfcod"), vendida));
    // Starting with 9002 and going back to 9001 shows that the batches are reloaded on each move.
    for (const int produto : {9002, 9001}) {
        ASSERT_TRUE(j.QueryItens().localizar(QStringLiteral("nfiprocod"), produto));
        EXPECT_EQ(j.QueryLotes().quantidadeRegistros(), produto == 9001 ? 2 : 1) << produto;
        for (j.QueryLotes().primeiro(); !j.QueryLotes().eof(); j.QueryLotes().proximo())
            EXPECT_EQ(j.QueryLotes().campo(QStringLiteral("nfiloteprocod")).inteiro(), produto);
    }
    EXPECT_EQ(j.MemoTextoSugerido->toPlainText(), QStringLiteral("ONDE SE LE A, LEIA-SE B"));
}

} // namespace

namespace {

// Several operations chosen from the list read "VÁRIOS" with their codes in the description and
// filter by all of them; the instalments' documents come apart: the ones settling them now and
// every document naming the invoice's number, each coloured by its status.
TEST_F(ConsultaNFTest, FiltrosVariosDocumentosAtuaisEHistorico)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                                   "(9303, 'VENDA ESPECIAL', 'S', 'C', 'NF', 'VE')"));
    // Authorised like 501 and 502, so it passes the same status filter and only the operation
    // tells it apart.
    const int especial = nota(504, 9303, QStringLiteral("20.00"), QStringLiteral("20.00"));
    Q_UNUSED(especial);
    TFormConsultaNF j;
    j.CBSitReceita->setCurrentIndex(2);
    ASSERT_TRUE(j.Descricao(j.EditOpnfCod));
    ASSERT_TRUE(j.BotaoLista(j.EditOpnfCod));
    struct Caso {
        const char *codigo;
        const char *lista;
        QList<int> numeros;
    };
    // With "VÁRIOS" in the code field the filter takes its codes from the description, here 9301
    // and 9303. An empty field does not filter, so the result is the same list; 503 is missing
    // from both because it is not authorised.
    const Caso casos[] = {{"9303", "", {504}}, {"VÁRIOS", "9301,9303", {501, 502, 504}}, {"", "", {501, 502, 504}}};
    for (const Caso &c : casos) {
        j.EditOpnfCod->setText(QString::fromUtf8(c.codigo));
        j.Descricao(j.EditOpnfCod)->setText(QString::fromUtf8(c.lista));
        ASSERT_TRUE(j.Selecionar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        QList<int> vistos;
        for (j.QueryNF().primeiro(); !j.QueryNF().eof(); j.QueryNF().proximo())
            if (j.QueryNF().campo(QStringLiteral("nfnum")).inteiro() > 500) vistos << j.QueryNF().campo(QStringLiteral("nfnum")).inteiro();
        std::sort(vistos.begin(), vistos.end());
        EXPECT_EQ(vistos, c.numeros) << c.codigo;
    }
    // a title of the first invoice: one instalment settled by a document, another document of
    // the same number renegotiated
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprnfcod, cprvt) values (900, 97001, 901, 'CRC', :0, 100)"),
                    vendida);
    // The title of 100 is split into two instalments of 50: the first with status E, due today,
    // the second with status A, due in 30 days.
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta, cprpgparc) "
                                   "values (900, 97001, 1, current_date, 50, 9001, 'E', '1/2'), (900, 97001, 2, current_date + 30, 50, 9001, 'A', '2/2')"));
    // Both documents carry invoice number 501 and differ in status, BA and RN.
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdesc, doctccod, docfunparcod, doc_notafiscal) "
                                   "values (900, 97101, 'CRC', 'BA', 50, 0, 9001, 903, '501'), (900, 97102, 'CRC', 'RN', 50, 0, 9001, 903, '501')"));
    // Each document is tied to one instalment, so the link alone does not tell current from past;
    // the status of the second document has to exclude it.
    ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (900, 97001, 1, 97101), "
                                   "(900, 97001, 2, 97102)"));
    j.EditOpnfCod->clear();
    // The search is repeated so that the details are read again with the title and documents just
    // inserted.
    ASSERT_TRUE(j.Selecionar());
    ASSERT_TRUE(j.QueryNF().localizar(QStringLiteral("nfcod"), vendida));
    EXPECT_EQ(j.QueryParcelas().quantidadeRegistros(), 2);
    EXPECT_EQ(j.QueryDocumentos().quantidadeRegistros(), 1);            // the renegotiated one is no longer current
    EXPECT_EQ(j.QueryHistoricoDocumentos().quantidadeRegistros(), 2);   // both name the invoice
    // Pairs a dataset and its status field with the colour table to use; esperadas lists one
    // colour per row, in row order.
    struct Cor {
        TDataSet *ds;
        const char *campo;
        const QHash<QString, QColor> &cores;
        QList<QColor> esperadas;
    };
    // Instalments: E is green and A black. Documents: BA is green and RN purple, the latter still
    // present in the history although it is not current.
    const Cor cores[] = {{&j.QueryParcelas(), "cprpgsta", CoresParcelasConsultaNF(), {QColor(0, 128, 0), QColor(Qt::black)}},
                         {&j.QueryHistoricoDocumentos(), "docsta", CoresDocumentosConsultaNF(), {QColor(0, 128, 0), QColor(128, 0, 128)}}};
    for (const Cor &c : cores)
        for (int l = 0; l < c.esperadas.size(); ++l)
            EXPECT_EQ(CorStatusConsultaNF(*c.ds, l, QString::fromLatin1(c.campo), c.cores), c.esperadas[l]) << c.campo << " " << l;
    // every item column of the invoice
    for (const char *campo : {"nfivltab", "desconto", "nfialiqcredsn", "nfivlcredicmssn", "nficstipicod", "nfivlseguro", "nfivldespnrat",
                              "nfivlisento", "nfivloutros", "nficustoreal", "nficustocompra", "uvecodbar"})
        EXPECT_TRUE(j.QueryItens().localizarCampo(QString::fromLatin1(campo))) << campo;
    // A lower bound, so columns can be added to the grid without breaking the test, while losing
    // some below 38 is noticed.
    EXPECT_GE(j.GridItens->model()->columnCount(), 38);
}

} // namespace
