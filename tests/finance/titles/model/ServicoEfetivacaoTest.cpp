/*
 * Checks the settlement of instalments end to end: a caller's marked dataset goes into
 * TServicoEfetivacaoComContas, and the documents, links, till movements, histories, stamps and
 * credits are read back by SQL. The three ways in are covered: by charge type, with typed
 * documents, and without settling. Refusals and forced failures are judged with Fotografia, a text
 * of the affected tables taken before and after, which must not change. Sharing the fixture's
 * database and codes, each test creates its own invoices, and a title's code comes from its
 * invoice (5001 gives 50011).
 */
#include "EfetivacaoTeste.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ServicoEfetivacao.h"
#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ControleTransacao.h"
#include "framework/text/Formatos.h"

#include <functional>

using namespace efetivacao_teste;

namespace {

class ServicoEfetivacaoTest : public BaseEfetivacao {};

TEST_F(ServicoEfetivacaoTest, ConformeCobrancaGeraDocumentosBaixadosEMovimentosECarimbaANota)
{
    // The defaults give one title with three open instalments of 100 on the cash type, which both
    // settles and posts.
    const QList<int> titulos = CriarNota(5001);
    Conjunto p = Parcelas(titulos);
    TServicoEfetivacaoComContas servico(OrigemNotaFiscal);
    servico.EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());

    // One row per instalment, with its document and its movement. The joins are inner, so a
    // missing document, movement or movement type drops a row and the count of 3 fails. The
    // history is ordered by the test docsdocsta = 'BA', and false sorts before true: LA comes
    // first even though both statuses carry the same time, which the count of distinct moments
    // confirms.
    auto docs = AbrirConsulta(QStringLiteral(
        "select d.doccod, d.docsta, d.docv, d.docdbai, d.docdpag, d.docefetdt, d.doc_cx_ef, d.doccarcod, d.docparc, d.doc_notafiscal,"
        " d.doc_conta_id, d.doccxmvcod, (select string_agg(docsdocsta, ',' order by docsdocsta = 'BA', docsd) from docs"
        "   where docsdoccod = d.doccod) as historico, (select count(distinct docsd) from docs where docsdoccod = d.doccod) as momentos,"
        " m.cxmvtipo, m.cxmvv, m.cxmvsta, m.cxmvcxcod, m.cxmv_conta_id, m.cxmv_cc_id, m.cxmv_d_conc, t.tcxmvsigla,"
        " (select count(*) from cxmvs s where s.cxmvscxmvcod = m.cxmvcod and s.cxmvsdhf = s.cxmvsdhi"
        "   and s.cxmvsobs = 'Movimento referente a Efetivacao de Titulo.' and s.cxmvscxmvsta = 'B') as historicoMovimento"
        " from cde join doc d on d.doccod = cdedoccod join cxmv m on m.cxmvdoccod = d.doccod and m.cxmvempparcod = d.docempparcod"
        " join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod where cdecprpgcprcod = :0 order by cdecprpgcod"),
        titulos[0]);
    ASSERT_EQ(docs->quantidadeLinhas(), 3);
    for (docs->primeiro(); !docs->eof(); docs->proximo()) {
        SCOPED_TRACE(docs->linha());
        EXPECT_EQ(docs->texto(QStringLiteral("docsta")), QStringLiteral("BA"));
        EXPECT_EQ(docs->decimal(QStringLiteral("docv")), Decimal(100));
        EXPECT_EQ(docs->dataHora(QStringLiteral("docdbai")), servico.DataEfetivacao);
        EXPECT_EQ(docs->dataHora(QStringLiteral("docefetdt")), servico.DataEfetivacao);
        EXPECT_EQ(docs->inteiro(QStringLiteral("doc_cx_ef")), CaixaLoja);
        // The instalments were created with the texts 1, 2 and 3, while the row index starts at
        // zero.
        EXPECT_EQ(docs->texto(QStringLiteral("docparc")), QString::number(docs->linha() + 1));
        EXPECT_EQ(docs->texto(QStringLiteral("doc_notafiscal")), QStringLiteral("5001"));
        EXPECT_EQ(docs->texto(QStringLiteral("historico")), QStringLiteral("LA,BA"));
        EXPECT_EQ(docs->inteiro(QStringLiteral("momentos")), 1);
        EXPECT_EQ(docs->texto(QStringLiteral("cxmvtipo")), QStringLiteral("C"));
        EXPECT_EQ(docs->decimal(QStringLiteral("cxmvv")), Decimal(100));
        EXPECT_EQ(docs->texto(QStringLiteral("cxmvsta")), QStringLiteral("B"));
        EXPECT_EQ(docs->texto(QStringLiteral("tcxmvsigla")), QStringLiteral("EF"));
        EXPECT_EQ(docs->inteiro(QStringLiteral("cxmvcxcod")), CaixaLoja);
        EXPECT_EQ(docs->inteiro(QStringLiteral("cxmv_conta_id")), ContaTitulo);
        EXPECT_EQ(docs->inteiro(QStringLiteral("cxmv_cc_id")), CentroCusto);
        // no payment date on the instalment: the movement counts on the settlement day
        EXPECT_EQ(docs->data(QStringLiteral("cxmv_d_conc")), servico.DataEfetivacao.date());
        EXPECT_EQ(docs->inteiro(QStringLiteral("historicoMovimento")), 1);
        EXPECT_GT(docs->inteiro(QStringLiteral("doccxmvcod")), 0);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'"), titulos[0]), 3);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select nfefetdt from nf where nfcod = 5001")).toDateTime(), servico.DataEfetivacao);
    // Contar is used here to read a single integer column, the user who settled, and not to count
    // rows.
    EXPECT_EQ(Contar(QStringLiteral("select nfefetusuparcod from nf where nfcod = 5001")), Funcionario);

    // the same marks again: the instalments are no longer open, nothing new is written
    const QString antes = Fotografia();
    try {
        // The same dataset goes in again with its marks still on. The message names instalment 1,
        // the first one met.
        servico.EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
        ADD_FAILURE() << "settled twice";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A parcela 1 do título %1 já foi efetivada.").arg(titulos[0]));
    }
    EXPECT_EQ(Fotografia(), antes);
    // A refused call must also hand the dataset back as it came: no filter left on and its bound
    // controls enabled again.
    EXPECT_FALSE(p.ds->filtrado());
    EXPECT_FALSE(p.ds->controlesDesabilitados());
}

TEST_F(ServicoEfetivacaoTest, EntradaInvalidaERecusadaSemGravarNada)
{
    const QDateTime agora = DataHoraServidor();
    // One refused call. The optional preparar changes the database first and efetivar makes the
    // call; mensagem is the full text expected. The cases share their invoices, so a change made
    // by one preparar is still there for the cases after it.
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        std::function<void()> efetivar;
        QString mensagem;
    };
    const QList<int> nota = CriarNota(5101, {1});
    // This invoice has a return credit of 100 not yet used, which is enough to block settling by
    // charge type.
    const QList<int> devolucao = CriarNota(5102, {1}, Decimal(100), TcDinheiro, Decimal(100));
    const QList<int> cheque = CriarNota(5103, {1}, Decimal(100), TcCheque);
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes) values (9, 4001, 'FECHADO')"));
    // Box 9 has a closing dated today, so anything settled in it today falls within the closed
    // period.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (4001, 9, current_date)"));
    auto conformeCobranca = [](const QList<int> &titulos, int caixa) {
        // The returned function keeps its own copies of the list and the box. It runs later, from
        // the loop, when the arguments given here are gone.
        return [titulos, caixa] {
            Conjunto p = Parcelas(titulos);
            TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarConformeCobranca(caixa, 0, p.fonte.get());
        };
    };
    // The lambdas written inline capture by reference, which holds because the invoices they use
    // live until the end of the test, as the list does.
    const QList<Caso> casos{
        {"caixa 0", {}, conformeCobranca(nota, 0), QStringLiteral("Informe o Caixa para Efetivação")},
        {"carregamento negativo", {}, [&] {
             Conjunto p = Parcelas(nota);
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarSemBaixa(CaixaLoja, -1, p.fonte.get());
         }, QStringLiteral("Informe o Carregamento da Efetivação")},
        {"caixa fechado", {}, conformeCobranca(nota, 9),
         QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:%1\r\nData Lançamento  :%1")
             .arg(agora.toString(FormatoData))},
        {"credito de devolucao", {}, conformeCobranca(devolucao, CaixaLoja),
         QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução.\r\nValor Dev.:100,00")},
        // the credit sits on the second marked invoice: every marked instalment's invoice counts
        {"credito de devolucao da outra nota", {}, conformeCobranca(nota + devolucao, CaixaLoja),
         QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução.\r\nValor Dev.:100,00")},
        {"cheque sem banco", {}, conformeCobranca(cheque, CaixaLoja), QStringLiteral("Informe o Banco.")},
        {"cheque sem agencia", [&] { ExecutarComando(QStringLiteral("update cprpg set cprpgbancod = 341 where cprpgcprcod = :0"), cheque[0]); },
         conformeCobranca(cheque, CaixaLoja), QStringLiteral("Informe a Agência.")},
        {"documentos nao conferem", {}, [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             // One cent short of the 100,00 marked: the sums must match exactly, with no
             // tolerance.
             Digitar(*d.ds, TcDinheiro, D("99.99"));
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos.Soma Títulos a Efetivar: 100,00"
                          "\r\nSoma Documentos        : 99,99")},
        {"documentos com caixa fechado", {}, [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             Digitar(*d.ds, TcDinheiro, Decimal(100));
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(9, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:%1\r\nData Lançamento  :%1")
                .arg(agora.toString(FormatoData))},
        {"nenhuma parcela marcada", {}, [&] {
             // Position 99 does not exist in a dataset of one row, so nothing gets marked. An
             // empty list would do the opposite and mark every row.
             Conjunto p = Parcelas(nota, {99});
             Conjunto d = Documentos();
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("Selecione pelo menos uma parcela para efetivar")},
        {"documento sem conta", {}, [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             // The extra values are applied after the defaults of Digitar, so the null replaces
             // the account it had set.
             Digitar(*d.ds, TcDinheiro, Decimal(100), {{QStringLiteral("doc_conta_id"), QVariant()}});
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("Informe a Conta")},
        {"devolucao acima do credito", [&] { ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = 60 where nfcod = 5101")); }, [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             Digitar(*d.ds, TcDevolucao, Decimal(100));
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("O valor dos documentos de devolução é maior que o crédito de devolução da nota fiscal."
                          "\r\nValor Dev. Documentos:100,00\r\nCrédito da Nota      :60,00")},
        {"credito do cliente insuficiente", {}, [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             // The document has no face value; what covers the instalment is the customer credit
             // it uses. The fixture gives the customer 80, and 100 is asked for.
             Digitar(*d.ds, TcCredito, Decimal(0), {{QStringLiteral("docbaicredcli"), V(Decimal(100))}});
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
         }, QStringLiteral("Crédito insuficiente do cliente 4010.\r\nCrédito do Cliente:80,00\r\nValor a Baixar    :100,00")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty std::function tests false, and calling it would throw, so cases without
        // preparation are skipped here. The picture is taken after this step, so that the
        // preparation itself does not count as a change.
        if (c.preparar) c.preparar();
        const QString antes = Fotografia();
        try {
            c.efetivar();
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(Fotografia(), antes);
        // No owner may be left on the transaction, or the next case would start inside the one
        // that was refused.
        EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    }
}

// Follows the money of two kinds of typed document: cash with change, which makes two movements,
// and customer credit, which makes none.
TEST_F(ServicoEfetivacaoTest, ComDocumentosTrocoECreditoDoCliente)
{
    // cash 110,00 with 10,00 of change for an instalment of 100,00
    const QList<int> troco = CriarNota(5201, {1});
    Conjunto p = Parcelas(troco);
    Conjunto d = Documentos();
    // The change counts against the document: 110 - 10 = 100, which matches the instalment.
    Digitar(*d.ds, TcDinheiro, Decimal(110), {{QStringLiteral("doctroco"), V(Decimal(10))}, {QStringLiteral("docnum"), QStringLiteral("CX1")}});
    TServicoEfetivacaoComContas servico(OrigemNotaFiscal);
    servico.EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
    EXPECT_FALSE(d.ds->atualizacoesPendentes()) << "the typed rows are written";
    const int documento = Contar(QStringLiteral("select cdedoccod from cde where cdecprpgcprcod = :0"), troco[0]);
    // Money in goes to the account of the document (73) and change goes out to the change account
    // set for the company (72), both under cost centre 81 and with the number typed. Ordering by
    // type puts C before D.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(cxmvtipo || ' ' || cxmvv || ' ' || cxmv_conta_id || ' ' || cxmv_cc_id || ' ' || cxmvnumdoc, ', '"
                  " order by cxmvtipo) from cxmv where cxmvdoccod = :0"),
                  documento)),
              QStringLiteral("C 110.00 73 81 CX1, D 10.00 72 81 CX1"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docsta || ' ' || doc_cx_ef || ' ' || docefetusuparcod from doc where doccod = :0"), documento)),
              QStringLiteral("BA 1 4020"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by docsdocsta = 'BA') from docs where docsdoccod = :0"),
                                         documento)),
              QStringLiteral("LA,BA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'"), troco[0]), 1);
    EXPECT_FALSE(SelecionarValor(QStringLiteral("select nfefetdt is null from nf where nfcod = 5201")).toBool());

    // a customer-credit document of 50,00 with no face value covers an instalment of 50,00
    const QList<int> credito = CriarNota(5202, {1}, Decimal(50), TcBoleto);
    Conjunto p2 = Parcelas(credito);
    Conjunto d2 = Documentos();
    Digitar(*d2.ds, TcCredito, Decimal(0), {{QStringLiteral("docbaicredcli"), V(Decimal(50))}});
    servico.EfetivarComDocumentos(CaixaLoja, 0, p2.fonte.get(), d2.fonte.get());
    // 80 from the fixture less the 50 used leaves 30; the cash settlement above did not touch the
    // credit.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select clicred from cli where cliparcod = 4010"))), Decimal(30));
    auto linha = AbrirConsulta(QStringLiteral("select clicredtipo, clicredv, clicredobs, clicreddoccod, clicredfunparcod from clicred"
                                              " where clicredcliparcod = 4010"));
    // The use of the credit leaves one debit line in the customer's ledger, tied to the document
    // that consumed it.
    ASSERT_EQ(linha->quantidadeLinhas(), 1);
    EXPECT_EQ(linha->texto(QStringLiteral("clicredtipo")), QStringLiteral("D"));
    EXPECT_EQ(linha->decimal(QStringLiteral("clicredv")), Decimal(50));
    EXPECT_EQ(linha->texto(QStringLiteral("clicredobs")), QStringLiteral("LANÇAMENTO EFETUADO NA EFETIVAÇÃO"));
    EXPECT_EQ(linha->inteiro(QStringLiteral("clicreddoccod")),
              Contar(QStringLiteral("select cdedoccod from cde where cdecprpgcprcod = :0"), credito[0]));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv m join cde on cdedoccod = m.cxmvdoccod where cdecprpgcprcod = :0"), credito[0]), 0)
        << "a charge type that does not post moves no money";
}

TEST_F(ServicoEfetivacaoTest, ComDocumentosLigaCadaDocumentoATodasAsParcelasEConsomeADevolucao)
{
    // Two instalments of 50 make 100, covered by a return document of 70 and a cheque of 30. The
    // invoice's return credit is exactly 70, so it is used up.
    const QList<int> titulos = CriarNota(5301, {2}, Decimal(50), TcBoleto, Decimal(70));
    Conjunto p = Parcelas(titulos);
    Conjunto d = Documentos();
    Digitar(*d.ds, TcDevolucao, Decimal(70));
    // The cheque comes with its number, bank, agency and account filled in, so that the checks on
    // cheques have nothing to refuse.
    Digitar(*d.ds, TcCheque, Decimal(30), {{QStringLiteral("docnum"), QStringLiteral("000123")}, {QStringLiteral("docbancod"), 341},
                                          {QStringLiteral("docag"), QStringLiteral("1234")}, {QStringLiteral("doccc"), QStringLiteral("55555")}});
    TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaBanco, 12, p.fonte.get(), d.fonte.get());
    // Documents are not shared out among the instalments: two documents by two instalments give
    // four links.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdecprpgcprcod = :0"), titulos[0]), 4);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct doccarcod) from doc where doccarcod = 12")), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = 5301"))), Decimal(0));
    EXPECT_FALSE(SelecionarValor(QStringLiteral("select nfefetdt is null from nf where nfcod = 5301")).toBool());
    // The query has no filter, so a movement of any other document would appear in the text as
    // well.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cxmvtipo || ' ' || cxmvv || ' ' || cxmvcxcod, ',') from cxmv"))),
              QStringLiteral("C 30.00 2")) << "only the cheque posts; the return credit moves no money";
}

TEST_F(ServicoEfetivacaoTest, SemBaixaCanceladoEParcelaJaVinculada)
{
    // open documents, nothing settled, no movement; a cancelling charge type still cancels
    const QList<int> boleto = CriarNota(5401, {1}, Decimal(100), TcDinheiro);
    const QList<int> cancelado = CriarNota(5402, {1}, Decimal(100), TcCancelado);
    // an open instalment already linked to a document gets no second one, and is still set "E"
    const QList<int> vinculada = CriarNota(5403, {1});
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv) values (777001, 4001, 'CRC', 'LA', 100)"));
    // The values follow the order of the columns: company, title, instalment, document.
    ExecutarComando(QStringLiteral("insert into cde values (4001, :0, 1, 777001)"), vinculada[0]);
    Conjunto p = Parcelas(boleto + cancelado + vinculada);
    TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarSemBaixa(CaixaLoja, 0, p.fonte.get());
    // One entry per link, ordered by title. The dash stands for a null settlement date, and the
    // linked instalment appears once, with the document it already had. The cancelled one is EX
    // but has no settlement date either.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(cdecprpgcprcod || ' ' || docsta || ' ' || coalesce(docdbai::text, '-'), ', ' order by cdecprpgcprcod)"
                  " from cde join doc on doccod = cdedoccod"))),
              QStringLiteral("%1 LA -, %2 EX -, %3 LA -").arg(boleto[0]).arg(cancelado[0]).arg(vinculada[0]));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv")), 0);
    // All three instalments end as E, whether their document was created open, cancelled at once
    // or already there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgsta = 'E'")), 3);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by docsdocsta = 'EX') from docs"
                                                        " join cde on cdedoccod = docsdoccod where cdecprpgcprcod = :0"),
                                         cancelado[0])),
              QStringLiteral("LA,EX"));
}

// The same cheque without a bank is refused when the origin is an invoice; with a service as
// origin it goes through, and the stamp lands on the service's row.
TEST_F(ServicoEfetivacaoTest, ChequeNaoEExigidoDoServicoEOCarimboSegueAOrigem)
{
    ExecutarComando(QStringLiteral("insert into serv (servcod, servempparcod) values (61, 4001)"));
    CriarTitulo(6101, 0, 1, Decimal(40), TcCheque);
    // The title was created without an invoice, so this column is its one tie to an origin.
    ExecutarComando(QStringLiteral("update cpr set cprservcod = 61 where cprcod = 6101"));
    Conjunto p = Parcelas({6101});
    TServicoEfetivacaoComContas(OrigemServico).EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
    EXPECT_EQ(Contar(QStringLiteral("select servefetusuparcod from serv where servcod = 61")), Funcionario);
}

// The instalments' texts reach their documents as typed, whatever they hold: quotes,
// backslashes, line breaks, accents and nulls.
TEST_F(ServicoEfetivacaoTest, TextosDaParcelaChegamIntactosAoDocumento)
{
    CriarTitulo(5701, 0, 2, Decimal(25), TcDinheiro);
    // The values travel as parameters, so no quoting is done here. After C++ unescaping the first
    // holds a double quote and a backslash, the second a line break and a tab, the third accents
    // and an apostrophe.
    ExecutarComando(QStringLiteral("update cprpg set cprpgnumdoc = :0, cprpgnn = :1, cprpgag = :2, cprpgcc = :3 where cprpgcprcod = 5701 and cprpgcod = 1"),
                    {QStringLiteral("a\"b\\c"), QStringLiteral("x\ny\tz"), QStringLiteral("ção'é"), QString()});
    ExecutarComando(QStringLiteral("update cprpg set cprpgnumdoc = 'N2', cprpgnn = null, cprpgag = null where cprpgcprcod = 5701 and cprpgcod = 2"));
    Conjunto p = Parcelas({5701});
    TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
    // Counts the instalments whose document matches in each of the five texts. "is not distinct
    // from" treats two nulls as equal, where a plain = would yield null and lose the row;
    // instalment 2, with its nulls, depends on that.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cde on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod"
                                    " and cdecprpgcod = cprpgcod join doc on doccod = cdedoccod where cprpgcprcod = 5701"
                                    " and docnum is not distinct from cprpgnumdoc and docnn is not distinct from cprpgnn"
                                    " and docag is not distinct from cprpgag and doccc is not distinct from cprpgcc and docparc = cprpgparc")),
              2);
    // The exact text is checked as well, in case both sides had been altered alike. The account is
    // left out, because || gives null as soon as one part is null.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docnum || '|' || docnn || '|' || docag from doc join cde on cdedoccod = doccod"
                                                        " where cdecprpgcprcod = 5701 and cdecprpgcod = 1"))),
              QStringLiteral("a\"b\\c|x\ny\tz|ção'é"));
}

TEST_F(ServicoEfetivacaoTest, CarimboDaNotaSoQuandoNenhumaParcelaFicaAberta)
{
    // Two titles on one invoice: the first with two instalments, the second with one. Settling the
    // first in full still leaves the invoice with something open.
    const QList<int> titulos = CriarNota(5501, {2, 1});
    Conjunto primeiro = Parcelas({titulos[0]});
    TServicoEfetivacaoComContas servico(OrigemNotaFiscal);
    servico.EfetivarConformeCobranca(CaixaLoja, 0, primeiro.fonte.get());
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select nfefetdt is null from nf where nfcod = 5501")).toBool())
        << "the second title is still open";
    Conjunto segundo = Parcelas({titulos[1]});
    servico.EfetivarConformeCobranca(CaixaLoja, 0, segundo.fonte.get());
    // DataEfetivacao is compared after the second call on the same service object, so the stamp
    // has to be that of the settlement that closed the last instalment.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select nfefetdt from nf where nfcod = 5501")).toDateTime(), servico.DataEfetivacao);

    // a manual title has no origin: settled, nothing stamped
    CriarTitulo(5599, 0, 1, Decimal(10), TcDinheiro);
    Conjunto manual = Parcelas({5599});
    const QString notas = ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfcod || coalesce(nfefetdt::text, '-'), ',') from nf")));
    servico.EfetivarConformeCobranca(CaixaLoja, 0, manual.fonte.get());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfcod || coalesce(nfefetdt::text, '-'), ',') from nf"))), notas);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = 5599 and cprpgsta = 'E'")), 1);

    TServicoMarcarComoEfetivada marcar;
    // The two lambdas have different types, so the list is spelled out as std::function to hold
    // both. One call goes through a title and the other straight to the origin's code, and an
    // unknown origin must be refused by each.
    for (auto chamada : std::initializer_list<std::function<void()>>{
             [&] { marcar.MarcarSeQuitado(5, titulos[0], Empresa, servico.DataEfetivacao); },
             [&] { marcar.Marcar(5, 5501, servico.DataEfetivacao); }}) {
        try {
            chamada();
            ADD_FAILURE() << "origin 5 accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível encontrar o tipo de efetivação"));
        }
    }
}

TEST_F(ServicoEfetivacaoTest, FalhaNaTerceiraParcelaDesfazTudo)
{
    // the database refuses the link of every third instalment
    ExecutarComando(QStringLiteral("create function f_teste_falha_cde() returns trigger language plpgsql as $$"
                                   " begin if new.cdecprpgcod = 3 then raise exception 'falha forçada na terceira parcela'; end if;"
                                   " return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_teste_falha_cde before insert on cde for each row execute function f_teste_falha_cde()"));
    struct Caso {
        const char *nome;
        std::function<void()> efetivar;
    };
    const QList<int> nota = CriarNota(5601);
    // Both cases use the same three instalments. The second can run at all just because the first
    // left them open.
    const QList<Caso> casos{
        {"conforme cobranca", [&] {
             Conjunto p = Parcelas(nota);
             TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
         }},
        {"com documentos", [&] {
             Conjunto p = Parcelas(nota);
             Conjunto d = Documentos();
             // 250 in cash and 50 of customer credit match the three instalments of 100, so the
             // sums agree and the call gets as far as writing the links.
             Digitar(*d.ds, TcDinheiro, Decimal(250));
             Digitar(*d.ds, TcCredito, Decimal(0), {{QStringLiteral("docbaicredcli"), V(Decimal(50))}});
             try {
                 TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarComDocumentos(CaixaLoja, 0, p.fonte.get(), d.fonte.get());
             } catch (...) {
                 // The caller can correct and try again only if its rows were not taken as saved
                 // when the database undid them. The exception is thrown on unchanged, so the loop
                 // below still checks its message.
                 EXPECT_EQ(d.ds->quantidadePendentes(), 2) << "the typed documents stay pending";
                 throw;
             }
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = Fotografia();
        try {
            c.efetivar();
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("falha forçada na terceira parcela"))) << e.what();
        }
        // The picture includes the customer's credit and the invoice's stamp, so a partial write
        // in any of those tables would show too.
        EXPECT_EQ(Fotografia(), antes);
    }
}

TEST_F(ServicoEfetivacaoTest, DentroDaTransacaoDoChamadorNaoConfirma)
{
    const QList<int> nota = CriarNota(5701, {1});
    const QString antes = Fotografia();
    Conjunto p = Parcelas(nota);
    int dono = 0;
    // The address of a local variable serves as the owner's identity; its value is not used. With
    // an owner already set, the service has to work inside this transaction.
    TControleTransacao::IniciarTransacao(&dono);
    TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
    // The owner is still the caller after the service returns, so the transaction was neither
    // ended nor taken over.
    EXPECT_EQ(TControleTransacao::Dono(), &dono);
    // The change is visible within the open transaction, which proves that the service did write
    // and that the cancel below has something to undo.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'E'"), nota[0]), 1);
    TControleTransacao::CancelarTransacao(&dono);
    EXPECT_EQ(Fotografia(), antes);
}

} // namespace
