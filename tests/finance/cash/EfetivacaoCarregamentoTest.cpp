/*
 * Runs the effectivation of a loading's documents against the database, from the loading list to
 * the rows it leaves behind. A test creates a loading with its invoices, opens the document list,
 * marks rows and hands them to the instalment split, which may divide an instalment into documents
 * before Efetivar writes everything. Documents without title skip the split and go through their
 * own service, which only stamps them. The order matters: documents are marked before they are
 * loaded, and instalments are marked before they are split or effectivated. Refusals are checked
 * by comparing a snapshot of the data from before and after, since a failed run must leave nothing
 * behind.
 */
#include "EfetivacaoCarregamentoTeste.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/cash/ServicoEfetivacaoSemContas.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

namespace efetivacao_carregamento_teste {
namespace {

// Gives the tests readable views of the queries: each row becomes one line of text, so a whole
// result is compared in a single expectation, order included.
class EfetivacaoCarregamentoTest : public BaseEfetivacaoCarregamento {
protected:
    // The loading-list rows as "carcod situacao vl vlaberto qttit/qttitefet".
    static QStringList Carregamentos(int situacao, int nota = 0, int cliente = 0)
    {
        TFiltrosCarregamentos f;
        // Situation 0 lists the pending loadings and 1 the effectivated ones; pending ones also
        // appear under 2. An invoice or customer of 0 means no filter on it.
        f.situacao = situacao;
        f.empresa = Empresa;
        f.notaFiscal = nota;
        f.cliente = cliente;
        TDataSet ds(SQLCarregamentosEfetivacao());
        ds.definirParametros(ValoresCarregamentosEfetivacao(f));
        ds.abrir();
        QStringList r;
        // A row reads like "860 PENDENTE 1.000,00 1.000,00 3/0": loading, situation, total, open
        // amount, then documents and how many of them are effectivated. The last two numbers tell
        // a partly done loading from an untouched one.
        for (ds.primeiro(); !ds.eof(); ds.proximo())
            r << QStringLiteral("%1 %2 %3 %4 %5/%6")
                     .arg(ds.campo(QStringLiteral("carcod")).inteiro())
                     .arg(ds.campo(QStringLiteral("situacao")).texto(), ds.campo(QStringLiteral("vl")).decimal().paraTextoBR(2),
                          ds.campo(QStringLiteral("vlaberto")).decimal().paraTextoBR(2))
                     .arg(ds.campo(QStringLiteral("qttit")).inteiro())
                     .arg(ds.campo(QStringLiteral("qttitefet")).inteiro());
        return r;
    }

    // The document list of a loading, opened.
    static std::unique_ptr<TListaSelecao> Documentos(int carregamento, int situacao = 0, int tipo = 0)
    {
        auto l = std::make_unique<TListaSelecao>();
        // Names the field that holds the mark. It is set before the query is opened, and the marks
        // are what the tests later hand on.
        l->CampoMarca = QStringLiteral("chk");
        TFiltrosDocumentosCarregamento f;
        f.carregamento = carregamento;
        f.situacao = situacao;
        f.tipo = tipo;
        f.empresa = Empresa;
        l->Selecionar(SQLDocumentosCarregamento(), ValoresDocumentosCarregamento(f), TFiltroSQL{}, QString());
        return l;
    }

    // The query must take the loading, or whatever code is passed, as its single parameter. Each
    // row becomes the named fields joined by blanks, as in "BOLETO 1 200,00".
    static QStringList Linhas(const QString &sql, int carregamento, const QStringList &campos)
    {
        TDataSet ds(sql);
        ds.definirParametros(QVariantList{carregamento});
        ds.abrir();
        QStringList r;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            QStringList l;
            for (const QString &c : campos) {
                const TCampo &f = ds.campo(c);
                // Decimals are written with two places and a comma; other values are trimmed,
                // because fixed-width text columns come back padded with blanks.
                l << (f.tipo() == TipoCampo::Decimal ? f.decimal().paraTextoBR(2) : f.texto().trimmed());
            }
            r << l.join(u' ');
        }
        return r;
    }

    static void MarcarTodos(TListaSelecao &l) { l.MarcarTodos(true); }

    static void DefinirParcela(TDataSet &p, int titulo, const QVariantMap &valores)
    {
        // Looks only at the title's code, so it fits titles with a single instalment, as here. The
        // title codes are the invoice number followed by 1: invoice 8643 has title 86431.
        ASSERT_TRUE(p.localizar(QStringLiteral("cprpgcprcod"), titulo));
        // Fields can be changed only between editar and gravar; the change stays in the data set
        // until Efetivar writes it to the database.
        p.editar();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) p.campo(it.key()).definirValor(it.value());
        p.gravar();
    }
};

// The list, the documents and the summaries of a loading, and what a cancelled invoice, an
// incoming one and a bonus invoice without title count for.
TEST_F(EfetivacaoCarregamentoTest, CarregamentoDocumentosEResumos)
{
    CarregamentoDespachado(860);
    // The invoice of 70 is cancelled right after it is created, and the incoming one of 999 stays
    // active. Neither may enter the totals of loading 860, which remain at 300 + 200 + 500 =
    // 1.000.
    CriarNotaCarregamento(8605, 860, {D("70")}, TcDinheiro);
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 8605"));
    CriarNotaCarregamento(8606, 860, {D("999")}, TcDinheiro, OpEntrada);
    CriarCarregamento(861);
    // A bonus invoice without instalments: its 50 comes from the invoice itself, as there is no
    // title to add up.
    CriarNotaCarregamento(8611, 861, {}, TcDinheiro, OpBonificacao, D("50"));
    // The loading itself is cancelled, so it must not be listed although its invoice is valid.
    CriarCarregamento(862, "EX");
    CriarNotaCarregamento(8621, 862, {D("10")}, TcDinheiro);

    // The higher loading code comes first, and cancelled loading 862 is absent.
    EXPECT_EQ(Carregamentos(0), (QStringList{QStringLiteral("861 PENDENTE 50,00 50,00 1/0"), QStringLiteral("860 PENDENTE 1.000,00 1.000,00 3/0")}));
    EXPECT_TRUE(Carregamentos(1).isEmpty());
    EXPECT_EQ(Carregamentos(2, 8611), QStringList{QStringLiteral("861 PENDENTE 50,00 50,00 1/0")});
    EXPECT_EQ(Carregamentos(2, 0, Cliente).size(), 2);
    EXPECT_TRUE(Carregamentos(2, 0, Cliente + 1).isEmpty());

    auto pendentes = Documentos(860);
    EXPECT_EQ(pendentes->Q.quantidadeRegistros(), 3);
    ASSERT_TRUE(pendentes->Q.localizar(QStringLiteral("codigo"), 8601));
    EXPECT_EQ(pendentes->Q.campo(QStringLiteral("natureza")).texto(), QStringLiteral("VE-5101"));
    EXPECT_EQ(pendentes->Q.campo(QStringLiteral("tctdoc")).texto().trimmed(), QStringLiteral("DH"));
    EXPECT_EQ(pendentes->Q.campo(QStringLiteral("temconta")).texto(), QStringLiteral("S"));
    EXPECT_EQ(pendentes->Q.campo(QStringLiteral("nprotocolo")).texto(), QStringLiteral("13528601"));
    // Situation 2 shows the cancelled invoice alone; 3 shows it with the three pending ones, which
    // makes four.
    auto canceladas = Documentos(860, 2);
    ASSERT_EQ(canceladas->Q.quantidadeRegistros(), 1);
    EXPECT_EQ(canceladas->Q.campo(QStringLiteral("codigo")).inteiro(), 8605);
    EXPECT_EQ(Documentos(860, 3)->Q.quantidadeRegistros(), 4);
    // Loading 860 holds only invoices, so this type filter leaves nothing.
    EXPECT_EQ(Documentos(860, 3, 2)->Q.quantidadeRegistros(), 0);
    auto bonus = Documentos(861);
    ASSERT_EQ(bonus->Q.quantidadeRegistros(), 1);
    EXPECT_EQ(bonus->Q.campo(QStringLiteral("temconta")).texto(), QStringLiteral("N"));
    EXPECT_EQ(bonus->Q.campo(QStringLiteral("vl")).decimal(), D("50"));

    // Grouped by the charge type the titles were issued with, before any split.
    EXPECT_EQ(Linhas(SQLResumoCobrancaOriginal(), 860, {QStringLiteral("tcdes"), QStringLiteral("qttit"), QStringLiteral("vl")}),
              (QStringList{QStringLiteral("BOLETO 1 200,00"), QStringLiteral("CHEQUE PRE 1 500,00"), QStringLiteral("DINHEIRO 1 300,00")}));
    EXPECT_EQ(Linhas(SQLResumoOperacao(), 860, {QStringLiteral("natureza"), QStringLiteral("qttit"), QStringLiteral("vl"), QStringLiteral("vlefet")}),
              QStringList{QStringLiteral("VE-5101 3 1.000,00 0,00")});
    // This summary reads the documents made by the effectivation, so it is empty until one has
    // run.
    EXPECT_TRUE(Linhas(SQLResumoCobrancaDesdobrada(), 860, {QStringLiteral("tcdes")}).isEmpty());

    // stamping the bonus invoice effectivates its loading
    bonus->MarcarTodos(true);
    // The service takes the list through a data source and works on its marked rows, so the
    // marking comes first.
    TFonteDados fonte(&bonus->Q);
    TServicoEfetivacaoSemContas(OrigemNotaFiscal).Efetivar(&fonte);
    // The loading leaves the pending list once its only document is stamped: the open amount falls
    // from 50 to 0 and the count becomes 1/1.
    EXPECT_EQ(Carregamentos(1), QStringList{QStringLiteral("861 EFETIVADO 50,00 0,00 1/1")});
}

// Service invoices and CT-e reach the loading through the invoice row that carries them.
TEST_F(EfetivacaoCarregamentoTest, ServicoECTePeloCarregamento)
{
    CriarCarregamento(863);
    ExecutarComando(QStringLiteral("insert into serv (servcod, servempparcod, servcliparcod, servsta, servnfnum, servcadhorario, servvltotal,"
                                   " servopnfcod, servtccod) values (8631, :0, :1, 'A', 77, localtimestamp, 120, :2, :3)"),
                    {Empresa, Cliente, OpServico, TcBoleto});
    ExecutarComando(QStringLiteral("insert into cte (ctecod, cteempparcod, ctedestparcod, ctesta, ctenum, ctecadhorario, ctevl, cteopnfcod,"
                                   " ctetccod) values (8632, :0, :1, 'FT', 88, localtimestamp, 40, :2, :3)"),
                    {Empresa, Cliente, OpFrete, TcDinheiro});
    // The service invoice has no loading of its own in these inserts. This row links it to loading
    // 863, and the next one does the same for the CT-e.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfcarcod, nfopnfcod, nfsta, nfservcod)"
                                   " values (8633, :0, :1, 77, 120, 863, :2, 'A', 8631)"),
                    {Empresa, Cliente, OpServico});
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfvl, nfcarcod, nfopnfcod, nfsta, nfctecod)"
                                   " values (8634, :0, :1, 88, 40, 863, :2, 'A', 8632)"),
                    {Empresa, Cliente, OpFrete});
    // Only the service invoice gets a title and an instalment, so the CT-e shows up below as a
    // document without title.
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprservcod, cprdemi, cprdlan,"
                                   " cprdocnum, cpr_conta_id, cpr_cc_id, cprsta, cprnat) values (:0, 86311, 'CRC', :1, :2, 8631, localtimestamp,"
                                   " localtimestamp, 77, :3, :4, 'A', 'A')"),
                    {Empresa, Cliente, Cliente, ContaTitulo, CentroCusto});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta)"
                                   " values (:0, 86311, 1, current_date, 120, :1, 'A')"),
                    {Empresa, TcBoleto});

    // 120 of the service and 40 of the CT-e give 160 in two documents; the invoice rows that carry
    // them are not counted a second time.
    EXPECT_EQ(Carregamentos(0), QStringList{QStringLiteral("863 PENDENTE 160,00 160,00 2/0")});
    auto docs = Documentos(863);
    ASSERT_EQ(docs->Q.quantidadeRegistros(), 2);
    EXPECT_EQ(docs->Q.campo(QStringLiteral("tipo")).texto(), QStringLiteral("CT"));
    EXPECT_EQ(docs->Q.campo(QStringLiteral("temconta")).texto(), QStringLiteral("N"));
    docs->Q.proximo();
    EXPECT_EQ(docs->Q.campo(QStringLiteral("tipo")).texto(), QStringLiteral("SE"));
    EXPECT_EQ(docs->Q.campo(QStringLiteral("numero")).inteiro(), 77);

    // the service invoice's instalment, effectivated by its charge type, stamps the service invoice
    ASSERT_TRUE(docs->Q.localizar(QStringLiteral("codigo"), 8631));
    docs->MarcarDesmarcar();
    TDesdobramentoEfetivacao d;
    // The origin has to match the marked documents, as it decides which table is stamped: here
    // serv, not nf.
    d.Carregar(OrigemServico, DocumentosMarcados(docs->Q));
    ASSERT_EQ(d.Parcelas.Q.quantidadeRegistros(), 1);
    d.MarcarTodos(true);
    d.Efetivar(CaixaLoja, 863);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from serv where servcod = 8631 and servefetdt is not null")), 1);
    // 160 less the 120 now effectivated leaves 40 open, with one of two documents done. The
    // loading stays pending while any document is open.
    EXPECT_EQ(Carregamentos(0), QStringList{QStringLiteral("863 PENDENTE 160,00 40,00 2/1")});
}

// The first example: all three instalments by their charge types in one go.
TEST_F(EfetivacaoCarregamentoTest, EfetivarConformeCobrancaNoCaixaDoMotorista)
{
    CarregamentoDespachado(864);
    // The loading's whole row as text, to show at the end that effectivating its documents does
    // not change it.
    const QString carAntes = ValorTexto(SelecionarValor(QStringLiteral("select row_to_json(c)::text from car c where carcod = 864")));
    auto docs = Documentos(864);
    docs->MarcarTodos(true);
    const QList<TDocumentoMarcado> marcados = DocumentosMarcados(docs->Q);
    // The check throws on a refusal, so reaching the next line means that the three documents were
    // accepted.
    ValidarEfetivarDocumentos(marcados, {});
    TDesdobramentoEfetivacao d;
    d.Carregar(OrigemNotaFiscal, marcados);
    d.MarcarTodos(true);
    EXPECT_EQ(d.QuantidadeMarcadas(), 3);
    EXPECT_EQ(d.TotalMarcado(), D("1000"));
    // Marking fills in the payment date held by the split, so the date must be set there before
    // marking if another is wanted.
    EXPECT_EQ(d.Parcelas.Q.campo(QStringLiteral("cprpgdpag")).data(), d.DataPagamento.date());

    // a cheque without agency is refused and nothing is written
    DefinirParcela(d.Parcelas.Q, 86431, {{QStringLiteral("cprpgbancod"), 341}, {QStringLiteral("cprpgcc"), QStringLiteral("56789")},
                                         {QStringLiteral("cprpgnumdoc"), QStringLiteral("000123")}});
    // Taken after the incomplete cheque data went into the data set; that data is in memory only
    // and is no part of the comparison.
    const QString antes = Fotografia();
    try {
        d.Efetivar(CaixaLoja, 864);
        FAIL() << "efetivou sem agência";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe a Agência."));
    }
    EXPECT_EQ(Fotografia(), antes);

    // Adds just the missing agency. The bank, account and number set earlier and all marks must
    // have survived the refusal, or this second run would fail.
    DefinirParcela(d.Parcelas.Q, 86431, {{QStringLiteral("cprpgag"), QStringLiteral("1234")}});
    d.Efetivar(CaixaLoja, 864);
    // Cash is settled at once and gets status "BA", while the bank slip and the cheque stay "LA",
    // still to be received.
    EXPECT_EQ(Linhas(QStringLiteral("select c.cprnfcod, d.docsta, d.docv, t.tctdoc from doc d join cde on cdedoccod = d.doccod"
                                    " join cpr c on c.cprcod = cdecprpgcprcod and c.cprempparcod = cdecprpgcprempparcod"
                                    " join tc t on t.tccod = d.doctccod where d.doccarcod = :0 order by 1"),
                     864, {QStringLiteral("cprnfcod"), QStringLiteral("docsta"), QStringLiteral("docv"), QStringLiteral("tctdoc")}),
              (QStringList{QStringLiteral("8641 BA 300,00 DH"), QStringLiteral("8642 LA 200,00 BO"), QStringLiteral("8643 LA 500,00 CH")}));
    // Only the 300 in cash enters the box, as one credit; the other 700 creates no cash movement
    // yet.
    EXPECT_EQ(Linhas(QStringLiteral("select m.cxmvtipo, m.cxmvv, t.tcxmvsigla from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod"
                                    " where m.cxmvcxcod = :0"),
                     CaixaLoja, {QStringLiteral("cxmvtipo"), QStringLiteral("cxmvv"), QStringLiteral("tcxmvsigla")}),
              QStringList{QStringLiteral("C 300,00 EF")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod in (86411, 86421, 86431) and cprpgsta = 'E'")), 3);
    // Each of the three invoices carries both the moment and the user of the effectivation.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcarcod = 864 and nfefetdt is not null and nfefetusuparcod = :0"), Funcionario),
              3);
    EXPECT_EQ(Carregamentos(1), QStringList{QStringLiteral("864 EFETIVADO 1.000,00 0,00 3/3")});
    // The list calls the loading EFETIVADO although its own row is unchanged, so that situation
    // does not come from anything written to car.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select row_to_json(c)::text from car c where carcod = 864"))), carAntes);
    EXPECT_EQ(Linhas(SQLResumoCobrancaDesdobrada(), 864, {QStringLiteral("tctdoc"), QStringLiteral("qtdoc"), QStringLiteral("vl")}),
              (QStringList{QStringLiteral("BO 1 200,00"), QStringLiteral("CH 1 500,00"), QStringLiteral("DH 1 300,00")}));
}

// The checks of the marked documents, each in a table of cases, and their two orders.
TEST_F(EfetivacaoCarregamentoTest, VerificacoesDosDocumentosMarcados)
{
    // Builds a marked document without the database. The defaults describe an ordinary invoice
    // with protocol and no return, so each case below spells out only what it is about.
    const auto doc = [](const char *tipo, int empresa, int numero, bool conta, const char *dev = "0", const char *protocolo = "1",
                        const char *opnfsta = "A", const char *opnfesp = "NF") {
        TDocumentoMarcado d;
        d.tipo = QString::fromLatin1(tipo);
        d.empresa = empresa;
        d.codigo = numero;
        d.numero = numero;
        d.temConta = conta;
        d.creddevol = D(dev);
        d.nprotocolo = QString::fromLatin1(protocolo);
        d.opnfsta = QString::fromLatin1(opnfsta);
        d.opnfesp = QString::fromLatin1(opnfesp);
        return d;
    };
    // By default the context stands for the pending filter with electronic invoices in use; the
    // other two each switch one of these off.
    const TContextoValidacaoEfetivacao pendentes;
    TContextoValidacaoEfetivacao todas;
    todas.filtroPendentes = false;
    TContextoValidacaoEfetivacao semNFe;
    semNFe.usaNFe = false;
    // The two operations run the same kind of checks but not in the same order, so each case has
    // an expected message for both.
    struct Caso {
        QList<TDocumentoMarcado> docs;
        TContextoValidacaoEfetivacao contexto;
        QString efetivar, desdobrar;   // empty: accepted
    };
    const QString mistura = QStringLiteral("Não é possível efetivar notas Com contas e Sem contas simultaneamente.");
    const QString empresas = QStringLiteral("Não é possível efetivar notas de Empresas diferentes.");
    const QString devolucao = QStringLiteral("Não é possível desdobrar notas com Devolução simultaneamente.");
    const QString origem = QStringLiteral("Selecione apenas documentos de uma mesma origem. (Somente Notas, somente CTe, somente Serviços)");
    const QString semContas = QStringLiteral("Não é possível desdobrar notas Sem contas (Bonificação/Simples Remessa/Troca).");
    // The message ends with a line naming the document without protocol, here number 2, while
    // number 1 has its protocol and is left out.
    const QString protocolo = QStringLiteral("Não é possível efetivar Itens que ainda não foram enviadas para receita.\r\nNF 2 - Empresa 1");
    // Some refusals have an accepted twin that marks their limit. A return of 80 beside another
    // invoice is refused, but two rows of the same number 1 pass. A missing protocol is refused,
    // but passes when electronic invoices are off, or when the operation has status "G" or kind
    // "SE". In the last case a return and missing titles meet, and each operation reports the one
    // it checks first.
    const QList<Caso> casos = {
        {{}, pendentes, QStringLiteral("Selecione pelo menos um item para efetivação"), QStringLiteral("Selecione pelo menos um item para efetivação")},
        {{doc("NF", 1, 1, true)}, todas, QStringLiteral("Selecione apenas Notas pendentes."), QStringLiteral("Selecione apenas Notas pendentes.")},
        {{doc("NF", 1, 1, true), doc("NF", 1, 2, false)}, pendentes, mistura, mistura},
        {{doc("NF", 1, 1, true), doc("NF", 2, 2, true)}, pendentes, empresas, empresas},
        {{doc("NF", 1, 1, true, "80"), doc("NF", 1, 2, true)}, pendentes, devolucao, devolucao},
        {{doc("NF", 1, 1, true, "80"), doc("NF", 1, 1, true)}, pendentes, QString(), QString()},
        {{doc("NF", 1, 1, true), doc("SE", 1, 2, true, "0", "1", "A", "SE")}, pendentes, origem, origem},
        {{doc("NF", 1, 1, true), doc("NF", 1, 2, true, "0", "")}, pendentes, protocolo, protocolo},
        {{doc("NF", 1, 1, true), doc("NF", 1, 2, true, "0", "")}, semNFe, QString(), QString()},
        {{doc("NF", 1, 2, true, "0", "", "G")}, pendentes, QString(), QString()},
        {{doc("NF", 1, 2, true, "0", "", "A", "SE")}, pendentes, QString(), QString()},
        {{doc("NF", 1, 1, false)}, pendentes, QString(), semContas},
        // the orders differ: a title-less document with a return and another number
        {{doc("NF", 1, 1, false, "10"), doc("NF", 1, 2, false)}, pendentes, devolucao, semContas},
    };
    for (int i = 0; i < casos.size(); ++i) {
        const Caso &c = casos[i];
        // Both validators are called through the same pointer type, so the context has to be
        // passed explicitly.
        for (const auto &[esperado, rodar] : {std::pair{c.efetivar, &ValidarEfetivarDocumentos}, std::pair{c.desdobrar, &ValidarAbrirDesdobramento}}) {
            // Stays empty when nothing is thrown, which is how the table writes an accepted case.
            QString obtido;
            try {
                rodar(c.docs, c.contexto);
            } catch (const Excecao &e) {
                obtido = e.mensagem();
            }
            // The number is the position in the table, counted from 0.
            EXPECT_EQ(obtido, esperado) << "caso " << i;
        }
    }
}

// Title-less documents: one moment and the user for all; a failure on the third stamps none.
TEST_F(EfetivacaoCarregamentoTest, SemContasUmMomentoETudoOuNada)
{
    CriarCarregamento(865);
    for (int n : {8651, 8652, 8653}) CriarNotaCarregamento(n, 865, {}, TcDinheiro, OpBonificacao, D("10"));
    auto docs = Documentos(865);
    docs->MarcarTodos(true);
    TFonteDados fonte(&docs->Q);

    // A trigger that fails the update of 8653 alone stands in for a database error in the middle
    // of the run, when other invoices of the batch may already be stamped.
    ExecutarComando(QStringLiteral("create function zvt_recusa_8653() returns trigger language plpgsql as $$ begin"
                                   " if new.nfcod = 8653 then raise exception 'falha na terceira'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger zvt_recusa_8653 before update on nf for each row execute function zvt_recusa_8653()"));
    EXPECT_THROW(TServicoEfetivacaoSemContas(OrigemNotaFiscal).Efetivar(&fonte), Excecao);
    // The stamps belong to one transaction, so the error on one invoice takes the others back too.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcarcod = 865 and nfefetdt is not null")), 0);
    // The list must be whole again after the failure; a filter left on would hide rows from the
    // user.
    EXPECT_FALSE(docs->Q.filtrado());

    ExecutarComando(QStringLiteral("drop trigger zvt_recusa_8653 on nf"));
    // Runs again on the same list without marking anew, so the marks must have survived the failed
    // attempt.
    TServicoEfetivacaoSemContas(OrigemNotaFiscal).Efetivar(&fonte);
    // One distinct moment across the invoices: the time is taken once for the batch, not per row.
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct nfefetdt) from nf where nfcarcod = 865 and nfefetusuparcod = :0"), Funcionario), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcarcod = 865 and nfefetdt is not null")), 3);

    // nothing marked: nothing written
    docs->MarcarTodos(false);
    // Clears the stamps first; otherwise an unwanted write could not be told from the earlier one.
    ExecutarComando(QStringLiteral("update nf set nfefetdt = null, nfefetusuparcod = null where nfcarcod = 865"));
    TServicoEfetivacaoSemContas(OrigemNotaFiscal).Efetivar(&fonte);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcarcod = 865 and nfefetdt is not null")), 0);
}

// One instalment split into cash and cheque; a sum that does not match writes nothing, not
// even the guarantor of the documents already linked.
TEST_F(EfetivacaoCarregamentoTest, DesdobrarEmDocumentos)
{
    CriarCarregamento(866);
    // A single instalment of 500 charged by cheque, to be divided below into 300 in cash and 200
    // by cheque.
    CriarNotaCarregamento(8661, 866, {D("500")}, TcChequePre);
    // A cancelled document already linked to the instalment. Its empty guarantor field is what the
    // failed run must leave alone and the good run must fill.
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, doctccod) values (:0, 8669, 'CRC', 'EX', 1, :1)"),
                    {Empresa, TcBoleto});
    ExecutarComando(QStringLiteral("insert into cde values (:0, 86611, 1, 8669)"), {Empresa});
    auto docs = Documentos(866);
    docs->MarcarTodos(true);
    TDesdobramentoEfetivacao d;
    d.Carregar(OrigemNotaFiscal, DocumentosMarcados(docs->Q));
    EXPECT_TRUE(d.ParcelaAtualVinculada());
    EXPECT_THROW(d.NovoDocumento(), Excecao);   // the instalment is not marked
    // Marking has to come first: the call just above shows that no document can be added to an
    // unmarked instalment.
    d.MarcarTodos(true);
    d.NovoDocumento();
    // A new document is numbered in sequence and proposes what is still uncovered: all 500 for the
    // first, then 500 - 300 = 200 for the second.
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docparc")).texto(), QStringLiteral("1"));
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docv")).decimal(), D("500"));
    d.Documentos.campo(QStringLiteral("doctccod")).definirValor(TcDinheiro);
    // Stands for leaving the charge edit. Setting the field alone does not run the rules tied to
    // that edit, so the test calls them as the window would.
    d.SairCobranca();
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("300")));
    d.Documentos.gravar();
    EXPECT_EQ(d.DiferencaParcelas(), D("200"));
    d.NovoDocumento();
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docparc")).texto(), QStringLiteral("2"));
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docv")).decimal(), D("200"));
    // Ten short on purpose: 300 + 190 = 490 against an instalment of 500.
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("190")));
    // The cheque gets its bank, agency, account and number, so that the wrong sum is the only
    // thing left to refuse.
    for (const auto &[campo, valor] : {std::pair{"docbancod", QVariant(341)}, std::pair{"docag", QVariant(QStringLiteral("1234"))},
                                       std::pair{"doccc", QVariant(QStringLiteral("56789"))}, std::pair{"docnum", QVariant(QStringLiteral("000124"))}})
        d.Documentos.campo(QLatin1String(campo)).definirValor(valor);
    d.Documentos.gravar();

    const QString antes = Fotografia();
    try {
        d.Efetivar(CaixaLoja, 866);
        FAIL() << "efetivou com soma errada";
    } catch (const Excecao &e) {
        // Only the start is compared; what follows it in the message is not checked here.
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."))) << e.what();
    }
    EXPECT_EQ(Fotografia(), antes);
    // The snapshot is backed by a direct look at the linked document: its guarantor must still be
    // empty after the refusal.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = 8669 and docavalistaparcod is null")), 1);

    d.Documentos.editar();
    // Now 200 + 300 = 500, and the same split can be effectivated without being loaded again.
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("200")));
    d.Documentos.gravar();
    d.Efetivar(CaixaLoja, 866);
    // The cash part is settled and the cheque part still open, although both come from one
    // instalment.
    EXPECT_EQ(Linhas(QStringLiteral("select d.docv, d.docsta from doc d join cde on cdedoccod = d.doccod where cdecprpgcprcod = 86611"
                                    " and d.doccarcod = :0 order by d.docv"),
                     866, {QStringLiteral("docv"), QStringLiteral("docsta")}),
              (QStringList{QStringLiteral("200,00 LA"), QStringLiteral("300,00 BA")}));
    // The good run does reach the document linked beforehand, which shows that the check after the
    // refusal was not empty.
    EXPECT_EQ(Contar(QStringLiteral("select docavalistaparcod from doc where doccod = 8669")), Empresa);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = 86611 and cprpgsta = 'E'")), 1);
}

// The return credit of an invoice: settled only through "DC" documents that fit it; customer
// credit within the customer's balance and never beside a return.
TEST_F(EfetivacaoCarregamentoTest, DevolucaoECreditoDoCliente)
{
    CriarCarregamento(867);
    // An invoice of 500 with a return credit of 80, so only 420 is left to be paid in other ways.
    CriarNotaCarregamento(8671, 867, {D("500")}, TcDinheiro, OpVenda, Decimal(), true, D("80"));
    auto docs = Documentos(867);
    docs->MarcarTodos(true);
    TDesdobramentoEfetivacao d;
    d.Carregar(OrigemNotaFiscal, DocumentosMarcados(docs->Q));
    EXPECT_EQ(d.TotalDevolucao, D("80"));
    d.MarcarTodos(true);
    try {
        // Marking the instalment is not enough when there is a return: without a document that
        // takes the 80, the run is refused.
        d.Efetivar(CaixaLoja, 867);
        FAIL() << "efetivou sem desdobrar a devolução";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução."))) << e.what();
    }
    d.NovoDocumento();
    // The value is typed before the charge type. When the type becomes a return, leaving that edit
    // lowers the 100 to the 80 available.
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("100")));
    d.Documentos.campo(QStringLiteral("doctccod")).definirValor(TcDevolucao);
    d.SairCobranca();
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docv")).decimal(), D("80"));
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("100")));
    try {
        // Typed afterwards, the same 100 is refused rather than lowered, and the value is emptied
        // so that the excess cannot be saved by mistake.
        d.SairValor();
        FAIL() << "aceitou devolução acima do saldo";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: 80,00\r\nValor Lançado   : 100,00"));
    }
    EXPECT_TRUE(d.Documentos.campo(QStringLiteral("docv")).nulo());
    d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("80")));
    d.Documentos.campo(QStringLiteral("docbaicredcli")).definirValor(V(D("10")));
    try {
        // The 10 is refused because of the kind of document, whatever the customer's balance may
        // be.
        d.SairCredito(QStringLiteral("docbaicredcli"));
        FAIL() << "aceitou crédito com devolução";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não possível utilizar crédiito de cliente em cobranças de devolução."));
    }
    d.Documentos.gravar();
    d.NovoDocumento();
    // The proposal takes the return into account: 500 - 80 = 420.
    EXPECT_EQ(d.Documentos.campo(QStringLiteral("docv")).decimal(), D("420"));
    d.Documentos.campo(QStringLiteral("doctccod")).definirValor(TcDinheiro);
    d.SairCobranca();
    d.Documentos.gravar();
    // The 80 is fully covered by the first document, which is the condition for the run below.
    EXPECT_EQ(d.DiferencaDevolucao(), Decimal());
    d.Efetivar(CaixaLoja, 867);
    // The effectivation uses up the invoice's return credit, so it cannot be taken a second time.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod = 8671 and nfvlcreddevol = 0 and nfefetdt is not null")), 1);

    // customer credit beyond the customer's balance
    CriarCarregamento(868);
    CriarNotaCarregamento(8681, 868, {D("100")}, TcDinheiro);
    // Fixes the balance at 30, so that 50 is beyond it and 30 uses it up exactly.
    ExecutarComando(QStringLiteral("update cli set clicred = 30 where cliparcod = :0"), Cliente);
    auto docs2 = Documentos(868);
    docs2->MarcarTodos(true);
    TDesdobramentoEfetivacao c;
    c.Carregar(OrigemNotaFiscal, DocumentosMarcados(docs2->Q));
    c.MarcarTodos(true);
    c.NovoDocumento();
    c.Documentos.campo(QStringLiteral("docbaicredcli")).definirValor(V(D("50")));
    try {
        c.SairCredito(QStringLiteral("docbaicredcli"));
        FAIL() << "aceitou crédito acima do saldo";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Crédito insuficiente para esse cliente."));
    }
    // As with the value above, a refused credit is emptied and not cut down to what is available.
    EXPECT_TRUE(c.Documentos.campo(QStringLiteral("docbaicredcli")).nulo());
    c.Documentos.campo(QStringLiteral("docbaicredcli")).definirValor(V(D("30")));
    c.SairCredito(QStringLiteral("docbaicredcli"));
    // Using the whole balance is allowed; the credit still on offer is then 0.
    EXPECT_EQ(c.CreditoCliente(), Decimal());
}

// Two stations using one customer's credit at the same moment never take more than it holds.
TEST_F(EfetivacaoCarregamentoTest, DuasEstacoesNoCreditoDoMesmoCliente)
{
    CriarCarregamento(869);
    CriarNotaCarregamento(8691, 869, {D("100")}, TcDinheiro);
    CriarNotaCarregamento(8692, 869, {D("100")}, TcDinheiro);
    // 80 is enough for either station's 50 but not for both, which would need 100.
    ExecutarComando(QStringLiteral("update cli set clicred = 80 where cliparcod = :0"), Cliente);
    // Brings a station to the point just before Efetivar, all on its own connection. The credit is
    // set straight into the field without leaving the edit, so it is left to the check inside
    // Efetivar to stop the second station.
    const auto preparar = [](TDesdobramentoEfetivacao &d, int nota, TBancoDados *banco) {
        TListaSelecao l(banco);
        l.CampoMarca = QStringLiteral("chk");
        TFiltrosDocumentosCarregamento f;
        f.carregamento = 869;
        f.empresa = Empresa;
        l.Selecionar(SQLDocumentosCarregamento(), ValoresDocumentosCarregamento(f), TFiltroSQL{}, QString());
        ASSERT_TRUE(l.Q.localizar(QStringLiteral("codigo"), nota));
        l.MarcarDesmarcar();
        d.Carregar(OrigemNotaFiscal, DocumentosMarcados(l.Q));
        d.MarcarTodos(true);
        d.NovoDocumento();
        d.Documentos.campo(QStringLiteral("docv")).definirValor(V(D("50")));
        d.Documentos.campo(QStringLiteral("docbaicredcli")).definirValor(V(D("50")));
        d.Documentos.gravar();
    };
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    TDesdobramentoEfetivacao db(b.get());
    preparar(db, 8691, b.get());
    // An outer transaction keeps B's locks after its Efetivar returns, until the commit further
    // down. Without it B would be finished before A started, and the two would never meet.
    b->iniciarTransacao();
    db.Efetivar(CaixaLoja, 869);

    // Read by this thread while A is running, hence atomic. The other two results are plain
    // variables and may be read only after the join.
    std::atomic<int> pidA{0};
    QString recusaA;
    bool efetivouA = false;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        // The server process of A's own connection, by which the main thread can see whether A is
        // waiting for a lock.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        TDesdobramentoEfetivacao da(conexao.get());
        preparar(da, 8692, conexao.get());
        // Published after the preparation, so the one step A still has to take is Efetivar.
        pidA = pid.valor(0).toInt();
        try {
            // Has to wait for B's locks. Once B commits, it must judge the credit by the balance B
            // left, 30, and not by the 80 it may have seen while preparing.
            da.Efetivar(CaixaLoja, 869);
            efetivouA = true;
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    // B commits only after this wait for A to be blocked, so the outcome does not hang on which
    // thread happens to be faster.
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    // The join comes before the fatal assertion: leaving the test with a thread not yet joined
    // would end the whole program.
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's locks";
    EXPECT_FALSE(efetivouA);
    EXPECT_TRUE(recusaA.startsWith(QStringLiteral("Crédito insuficiente do cliente"))) << recusaA.toStdString();
    // 80 - 50 = 30: B's credit was taken once and A's not at all.
    EXPECT_EQ(Contar(QStringLiteral("select clicred from cli where cliparcod = :0"), Cliente), 30);
    // A's refusal also leaves its instalment open, with status "A", so it can be effectivated
    // later in another way.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = 86921 and cprpgsta = 'A'")), 1);
}

} // namespace
} // namespace efetivacao_carregamento_teste
